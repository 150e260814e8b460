#pragma once
// Small POSIX writing steps the tools' output code shares: the last system error as text, a
// write that finishes or fails whole, and the mode a new plain file would get.

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "tools/common/ToolStatus.h"

namespace tools {

// A text handed over in pieces: calls write with each piece in order, and gives false as soon as
// a write did (it then stops making pieces).
using TextPieces = std::function<bool(const std::function<bool(std::string_view piece)>& write)>;

}  // namespace tools

namespace tools::detail {

// strerror(errno), read at once.
std::string ErrnoText();
// Writes all of text to fd, going on after interrupts; false on any other failure.
[[nodiscard]] bool WriteAll(int fd, std::string_view text);
// 0666 less the umask, so a file made through a rename is not left private at 0600.
mode_t NewFileMode();

// Whether a read-only output file may be replaced (the tools' --force); off unless asked.
void SetReplaceReadOnlyOutputs(bool replace);
// Ok unless an existing file of this mode is read-only and --force was not given: replacing it
// through a rename would silently undo whoever made it read-only.
tools::ToolStatus RefuseReadOnly(const std::string& path, mode_t mode);

// A temporary file made next to path, holding text with the given mode, still open.
struct FilledTemporary {
  int fd = -1;
  std::string path;
};
// Makes it; on failure nothing is left behind and status says why (in path's name).
tools::ToolStatus FillTemporaryNextTo(const std::string& path, std::string_view text, mode_t mode, FilledTemporary& out);
tools::ToolStatus FillTemporaryNextTo(const std::string& path, const TextPieces& text, mode_t mode,
                                      FilledTemporary& out);
// Writes every piece of text to fd.
[[nodiscard]] bool WriteAll(int fd, const TextPieces& text);

}  // namespace tools::detail
