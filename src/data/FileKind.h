#pragma once
// The three kinds of content file the tools pass along (chapter file, level pool file, word
// database) all parse as JSON objects, and each reads any object, taking absent keys as empty.
// A file that has none of the keys of its kind is a file of another kind, or of none: this
// says so, and what it looks like instead, before it is read as nine empty chapters.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/JsonValue.h"

namespace data {

enum class FileKind { ChapterFile, LevelPoolFile, WordDataBase };

class FileKindCheck {
 public:
  // "chapter file", "level pool file", "word database".
  static std::string_view Name(FileKind kind);
  // Why root is not a file of kind ("not a chapter file: it has no \"Locations\"; it looks like a
  // word database"); nothing when it has at least one key of the kind.
  static std::optional<std::string> WrongKind(const engine::Json& root, FileKind kind);
  // The same for an object root known only by its keys (a file read without a tree).
  static std::optional<std::string> WrongKindOfKeys(std::span<const std::string> keys, FileKind kind);

 private:
  static std::optional<std::string> WrongKindOfObject(const std::function<bool(std::string_view)>& contains,
                                                      FileKind kind);
};

}  // namespace data
