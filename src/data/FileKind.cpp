/*
 * Judges a JSON root by its top-level keys alone and words the refusal when none of the wanted
 * kind's keys is there. Both public checks turn their input into a "has this key" callback, so a
 * parsed tree and a bare key list get the same verdict and message. The values under the keys are
 * not looked at.
 */
#include "data/FileKind.h"

#include <algorithm>
#include <array>
#include <span>

namespace data {
namespace {

// The arrays are static, so the returned span outlives the call.
std::span<const std::string_view> KeysOf(FileKind kind) {
  static constexpr std::array<std::string_view, 1> kChapter = {"Locations"};
  static constexpr std::array<std::string_view, 4> kPool = {"FirstLevels", "SecondLevels", "ThirdLevels",
                                                            "FourthLevels"};
  static constexpr std::array<std::string_view, 1> kWords = {"words"};
  switch (kind) {
    case FileKind::ChapterFile:
      return kChapter;
    case FileKind::LevelPoolFile:
      return kPool;
    case FileKind::WordDataBase:
      return kWords;
  }
  return {};
}

// One key is enough: a pool holding just "ThirdLevels" passes.
template <class Contains>
bool HasAnyKeyOf(const Contains& contains, FileKind kind) {
  for (std::string_view key : KeysOf(kind)) {
    if (contains(key)) return true;
  }
  return false;
}

std::string KeyList(FileKind kind) {
  std::string list;
  for (std::string_view key : KeysOf(kind)) {
    if (!list.empty()) list.append(", ");
    list.append("\"").append(key).append("\"");
  }
  return list;
}

// Callers must rule out objects first, since one would fall through to "null".
std::string_view JsonTypeName(const engine::Json& value) {
  if (value.is_array()) return "a list";
  if (value.is_string()) return "a string";
  if (value.is_number()) return "a number";
  if (value.is_boolean()) return "true or false";
  return "null";
}

}  // namespace

std::string_view FileKindCheck::Name(FileKind kind) {
  switch (kind) {
    case FileKind::ChapterFile:
      return "chapter file";
    case FileKind::LevelPoolFile:
      return "level pool file";
    case FileKind::WordDataBase:
      return "word database";
  }
  return "file";
}

std::optional<std::string> FileKindCheck::WrongKind(const engine::Json& root, FileKind kind) {
  if (!root.is_object()) {
    std::string why = "not a ";
    why.append(Name(kind)).append(": it is ").append(JsonTypeName(root)).append(", not an object");
    return why;
  }
  return WrongKindOfObject([&](std::string_view key) { return root.contains(key); }, kind);
}

std::optional<std::string> FileKindCheck::WrongKindOfKeys(std::span<const std::string> keys, FileKind kind) {
  return WrongKindOfObject(
      [&](std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }, kind);
}

std::optional<std::string> FileKindCheck::WrongKindOfObject(const std::function<bool(std::string_view)>& contains,
                                                            FileKind kind) {
  if (HasAnyKeyOf(contains, kind)) return std::nullopt;
  std::string why = "not a ";
  why.append(Name(kind)).append(": ");
  // A one-key kind reads "it has no "Locations""; the pool kind lists all four after "it has none
  // of".
  why.append(KeysOf(kind).size() == 1 ? "it has no " : "it has none of ").append(KeyList(kind));
  // The first match in this order wins: keys "words" and "Locations", checked as a pool, are
  // reported as a chapter file.
  for (FileKind other : {FileKind::ChapterFile, FileKind::LevelPoolFile, FileKind::WordDataBase}) {
    if (other != kind && HasAnyKeyOf(contains, other)) {
      why.append("; it looks like a ").append(Name(other));
      break;
    }
  }
  return why;
}

}  // namespace data
