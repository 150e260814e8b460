#pragma once
// Where a tool's text goes: standard output for "-", else a file that appears whole or not at
// all. The text is written to a temporary file next to the target and renamed over it, so a
// crash or a full disk never leaves a half-written chapter file behind. Only regular files are
// replaced (through a symbolic link, the file it points to, keeping the link); a character
// device or a FIFO is written to directly; anything else is refused.

#include <string>
#include <string_view>

#include "tools/common/FileWriting.h"
#include "tools/common/ToolStatus.h"

namespace tools {

// Writes text to path ("-" or empty: standard output) atomically; the old file stays on failure.
// A file that is replaced keeps its permissions.
ToolStatus WriteOutputAtomically(const std::string& path, std::string_view text);
// The same for a text made as it is written, never held whole.
ToolStatus WriteOutputAtomically(const std::string& path, const TextPieces& text);

}  // namespace tools
