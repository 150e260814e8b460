#include "tools/common/InputFile.h"

#include "tools/common/HugePages.h"
#include "tools/common/InputOpen.h"
#include "tools/common/ParallelRanges.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace tools {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads size bytes from the start of fd into data, in parts side by side: copying a large file
// out of the page cache and touching the fresh pages it lands in then take a share of the time
// each. Gives the bytes read before the first short part (the file shrank), or nothing on an
// error (errno says which).
std::optional<std::size_t> ReadAt(int fd, char* data, std::size_t size) {
  constexpr std::size_t kBytesPerPart = std::size_t{8} << 20;
  struct Part {
    std::size_t wanted = 0;
    std::size_t got = 0;
    int error = 0;
  };
  std::vector<Part> parts(ParallelRangeCount(size, kBytesPerPart));
  ParallelRanges(size, kBytesPerPart, [&](std::size_t index, std::size_t first, std::size_t last) {
    Part& part = parts[index];
    part.wanted = last - first;
    while (part.got < part.wanted) {
      const std::size_t at = first + part.got;
      const ssize_t count = ::pread(fd, data + at, part.wanted - part.got, static_cast<off_t>(at));
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) part.error = errno;
      if (count <= 0) return;
      part.got += static_cast<std::size_t>(count);
    }
  });
  std::size_t total = 0;
  for (const Part& part : parts) {
    if (part.error != 0) {
      errno = part.error;
      return std::nullopt;
    }
    total += part.got;
    if (part.got < part.wanted) break;
  }
  return total;
}

// Messages are built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on chains of string +.
// Reads at most limit bytes; tooLarge is set when the stream holds more. expected: the size
// the stream is thought to hold (0 when unknown), read straight into place.
std::optional<std::string> ReadStream(std::FILE* file, std::size_t limit, bool& tooLarge, std::size_t expected = 0) {
  std::string text;
  if (expected > 0) {
    text.reserve(expected);
    // Zeroing fresh pages is most of the cost of filling them: done side by side, and before
    // the string's own fill, which then touches present pages only. No huge pages: where the
    // machine's memory is fragmented, the kernel stops to compact it for them, for longer than
    // the whole read takes otherwise.
    PopulatePages(text.data(), expected);
    text.resize(expected);
    const std::optional<std::size_t> got = ReadAt(::fileno(file), text.data(), expected);
    if (!got) return std::nullopt;
    text.resize(*got);
    if (*got < expected) return text;  // the file shrank while being read
    // What follows is read from where the parts ended: the file may have grown meanwhile.
    if (std::fseek(file, static_cast<long>(expected), SEEK_SET) != 0) return std::nullopt;
  }
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    if (got > limit - text.size()) {
      tooLarge = true;
      return std::nullopt;
    }
    text.append(buffer, got);
  }
  if (std::ferror(file)) return std::nullopt;
  return text;
}

std::string TooLarge(std::string_view who, std::size_t limit) {
  std::string message(who);
  message.append(": too large: more than ");
  if (limit >= (1u << 30) && limit % (1u << 30) == 0) {
    message.append(std::to_string(limit >> 30)).append(" GiB");
  } else {
    message.append(std::to_string(limit)).append(" bytes");
  }
  return message;
}

std::string CannotRead(std::string_view who, int errorNumber) {
  std::string message(who);
  message.append(": cannot read: ");
  message.append(std::strerror(errorNumber));
  return message;
}

}  // namespace

std::optional<std::string> ReadInputFile(const std::string& path, std::string& error, std::size_t limit,
                                         int writerWaitMs) {
  bool tooLarge = false;
  if (path == "-") {
    auto text = ReadStream(stdin, limit, tooLarge);
    if (!text) error = tooLarge ? TooLarge("standard input", limit) : CannotRead("standard input", errno);
    return text;
  }
  std::string reason;
  const int fd = OpenInput(path, reason, writerWaitMs);
  if (fd < 0) {
    error = path;
    error.append(": cannot read: ").append(reason);
    return std::nullopt;
  }
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "rb"));
  if (!file) {
    error = CannotRead(path, errno);
    ::close(fd);
    return std::nullopt;
  }
  // A regular file says its size: no need to read a gigabyte to refuse it.
  struct stat info {};
  std::size_t expected = 0;
  if (::fstat(::fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode)) {
    if (static_cast<std::uintmax_t>(info.st_size) > limit) {
      error = TooLarge(path, limit);
      return std::nullopt;
    }
    expected = static_cast<std::size_t>(info.st_size);
  }
  auto text = ReadStream(file.get(), limit, tooLarge, expected);
  // Opening a directory succeeds; reading it fails with EISDIR, which lands here.
  if (!text) error = tooLarge ? TooLarge(path, limit) : CannotRead(path, errno);
  return text;
}

TextPosition PositionAt(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  TextPosition position;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++position.line;
      position.column = 1;
    } else {
      ++position.column;
    }
  }
  return position;
}

std::string FormatInputError(const std::string& path, int line, int column, std::string_view what) {
  std::string message = path;
  message.append(":").append(std::to_string(line));
  if (column > 0) message.append(":").append(std::to_string(column));
  message.append(": ").append(what);
  return message;
}

}  // namespace tools
