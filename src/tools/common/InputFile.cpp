#include "tools/common/InputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tools {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Messages are built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on chains of string +.
std::optional<std::string> ReadStream(std::FILE* file) {
  std::string text;
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  if (std::ferror(file)) return std::nullopt;
  return text;
}

std::string CannotRead(std::string_view who, int errorNumber) {
  std::string message(who);
  message.append(": cannot read: ");
  message.append(std::strerror(errorNumber));
  return message;
}

}  // namespace

std::optional<std::string> ReadInputFile(const std::string& path, std::string& error) {
  if (path == "-") {
    auto text = ReadStream(stdin);
    if (!text) error = CannotRead("standard input", errno);
    return text;
  }
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = CannotRead(path, errno);
    return std::nullopt;
  }
  auto text = ReadStream(file.get());
  // Opening a directory succeeds; reading it fails with EISDIR, which lands here.
  if (!text) error = CannotRead(path, errno);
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
