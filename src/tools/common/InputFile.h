#pragma once
// Reading a tool's input and naming what is wrong with it: every complaint about an input says
// which file, which line (and column when known) and what is wrong, in the form editors jump to.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

struct TextPosition {
  int line = 1;    // 1-based
  int column = 1;  // 1-based, in bytes of the line
};

// Far above any dictionary or WordNet file, and far below what input that never ends (/dev/zero,
// an endless pipe) would take before memory runs out.
inline constexpr std::size_t kInputLimitBytes = std::size_t{1} << 30;

// Reads the whole file ("-": standard input); on failure returns nothing and sets error to
// "<path>: cannot read: <reason>", or "<path>: too large: more than 1 GiB" past limit. A FIFO
// whose writer sends nothing within writerWaitMs is refused (see OpenInput).
[[nodiscard]] std::optional<std::string> ReadInputFile(const std::string& path, std::string& error,
                                                       std::size_t limit = kInputLimitBytes,
                                                       int writerWaitMs = 10'000);

// The line and column of a byte offset in text (an offset past the end gives the end).
TextPosition PositionAt(std::string_view text, std::size_t offset);

// "<path>:<line>:<column>: <what>" (column left out when 0).
std::string FormatInputError(const std::string& path, int line, int column, std::string_view what);

}  // namespace tools
