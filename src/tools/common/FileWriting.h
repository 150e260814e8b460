#pragma once
// Small POSIX writing steps the tools' output code shares: the last system error as text, a
// write that finishes or fails whole, and the mode a new plain file would get.

#include <sys/types.h>

#include <string>
#include <string_view>

namespace tools::detail {

// strerror(errno), read at once.
std::string ErrnoText();
// Writes all of text to fd, going on after interrupts; false on any other failure.
bool WriteAll(int fd, std::string_view text);
// 0666 less the umask, so a file made through a rename is not left private at 0600.
mode_t NewFileMode();

}  // namespace tools::detail
