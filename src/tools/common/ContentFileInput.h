#pragma once
// Reading a chapter file, level pool file or word database given to a tool: besides the JSON
// being well formed, the file must be of the kind the tool asked for. Any object reads as any
// of the three (absent keys read as empty lists), so a word database handed to build-chapters
// would otherwise make nine empty chapters without a word of complaint.

#include <optional>
#include <string>

#include "data/FileKind.h"
#include "platform/base/Json.h"
#include "tools/common/JsonInput.h"

namespace tools {

// path parsed as JSON of kind ("-": standard input); on failure nothing, and error says why:
// "pools.json: not a level pool file: it has none of ...; it looks like a word database".
[[nodiscard]] std::optional<engine::Json> ReadContentFile(const std::string& path, data::FileKind kind, std::string& error);

// The same read into a T.
template <class T>
[[nodiscard]] std::optional<T> ReadContentRecord(const std::string& path, data::FileKind kind, std::string& error) {
  std::optional<engine::Json> json = ReadContentFile(path, kind, error);
  if (!json) return std::nullopt;
  engine::Result<T> read = engine::FromJsonValue<T>(*json);
  if (!read.ok()) {
    error = DescribeJsonError(path, read.error());
    return std::nullopt;
  }
  return std::move(read).value();
}

}  // namespace tools
