/*
 * Takes a tool's input through three steps, reading, parsing and a check of its kind; the first to
 * fail sets error and ends the read.
 */
#include "tools/common/ContentFileInput.h"

#include "tools/common/InputFile.h"

namespace tools {

std::optional<engine::Json> ReadContentFile(const std::string& path, data::FileKind kind, std::string& error) {
  std::optional<std::string> text = ReadInputFile(path, error);
  if (!text) return std::nullopt;
  engine::Result<engine::Json> json = engine::ParseJson(*text);
  if (!json.ok()) {
    error = DescribeJsonError(path, json.error());
    return std::nullopt;
  }
  if (std::optional<std::string> wrong = data::FileKindCheck::WrongKind(json.value(), kind)) {
    // WrongKind is not given the path, so the name is put in front here.
    error = (path == "-" ? std::string("standard input") : path) + ": " + *wrong;
    return std::nullopt;
  }
  return std::move(json).value();
}

}  // namespace tools
