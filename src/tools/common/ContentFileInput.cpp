/*
 * Turns a tool's input into a JSON tree in stages: read the text, parse it, then check its kind.
 * The first stage to fail sets error and ends the chain, so the kind check only ever sees
 * well-formed JSON. A caller holding just the top-level keys can run the kind check alone.
 */
#include "tools/common/ContentFileInput.h"

#include <sys/stat.h>

#include "tools/common/InputFile.h"

namespace tools {
namespace {

std::string NameOf(const std::string& path) { return path == "-" ? std::string("standard input") : path; }

}  // namespace

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file counts; a path that cannot be
  // examined gives false.
  return path != "-" && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<engine::Json> ParseContentText(const std::string& path, std::string_view text, data::FileKind kind,
                                             std::string& error) {
  engine::Result<engine::Json> json = engine::ParseJson(text);
  if (!json.ok()) {
    error = DescribeJsonError(path, json.error());
    return std::nullopt;
  }
  if (std::optional<std::string> wrong = data::FileKindCheck::WrongKind(json.value(), kind)) {
    error = NameOf(path) + ": " + *wrong;
    return std::nullopt;
  }
  return std::move(json).value();
}

std::optional<engine::Json> ReadContentFile(const std::string& path, data::FileKind kind, std::string& error) {
  std::optional<std::string> text = ReadInputFile(path, error);
  if (!text) return std::nullopt;
  return ParseContentText(path, *text, kind, error);
}

bool IsOfKind(const std::string& path, const std::vector<std::string>& topLevelKeys, data::FileKind kind,
              std::string& error) {
  if (std::optional<std::string> wrong = data::FileKindCheck::WrongKindOfKeys(topLevelKeys, kind)) {
    error = NameOf(path) + ": " + *wrong;
    return false;
  }
  return true;
}

}  // namespace tools
