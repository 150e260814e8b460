#pragma once
// Reading a chapter file, level pool file or word database given to a tool: besides the JSON
// being well formed, the file must be of the kind the tool asked for. Any object reads as any
// of the three (absent keys read as empty lists), so a word database handed to build-chapters
// would otherwise make nine empty chapters without a word of complaint.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/FileKind.h"
#include "platform/base/Json.h"
#include "tools/common/JsonInput.h"

namespace tools {

// path parsed as JSON of kind ("-": standard input); on failure nothing, and error says why:
// "pools.json: not a level pool file: it has none of ...; it looks like a word database".
[[nodiscard]] std::optional<engine::Json> ReadContentFile(const std::string& path, data::FileKind kind, std::string& error);
// The same for a text already read from path.
[[nodiscard]] std::optional<engine::Json> ParseContentText(const std::string& path, std::string_view text,
                                                           data::FileKind kind, std::string& error);

// True when path names a regular file (one that can be read a second time).
[[nodiscard]] bool IsRegularFile(const std::string& path);
// Whether an object with these top-level keys is of kind; when not, error says why as above.
[[nodiscard]] bool IsOfKind(const std::string& path, const std::vector<std::string>& topLevelKeys, data::FileKind kind,
                            std::string& error);

// The same read into a T. The text goes straight into the T with no tree between: a regular
// file a window at a time, other input (standard input, a pipe) read whole first. Only when that
// stops short is the text parsed as a tree, whose reader names the fault.
template <class T>
[[nodiscard]] std::optional<T> ReadContentRecord(const std::string& path, data::FileKind kind, std::string& error) {
  std::vector<std::string> keys;
  std::optional<std::string> text;
  std::optional<T> read;
  if (IsRegularFile(path)) {
    read = StreamJsonFile<T>(path, &keys);
  } else {
    text = ReadInputFile(path, error);
    if (!text) return std::nullopt;
    read = engine::TryFromJsonText<T>(*text, &keys);
  }
  if (read) return IsOfKind(path, keys, kind, error) ? std::move(read) : std::nullopt;

  if (!text) text = ReadInputFile(path, error);
  if (!text) return std::nullopt;
  std::optional<engine::Json> json = ParseContentText(path, *text, kind, error);
  if (!json) return std::nullopt;
  engine::Result<T> fromTree = engine::FromJsonValue<T>(*json);
  if (!fromTree.ok()) {
    error = DescribeJsonError(path, fromTree.error());
    return std::nullopt;
  }
  return std::move(fromTree).value();
}

}  // namespace tools
