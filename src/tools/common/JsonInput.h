#pragma once
// Reading a tool's JSON input into a record, with every failure told as one line naming the
// file: "pools.json: cannot read: ...", "pools.json:3:7: <syntax error>", or
// "pools.json: at $.words[2].word: expected a string, found 7".

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "tools/common/InputFile.h"

namespace tools {

// The message for a JSON error met while reading path.
std::string DescribeJsonError(const std::string& path, const engine::JsonError& error);

// Reads a file as a T a piece at a time, so that the file's text is never held whole;
// nothing when the file does not open, does not read to its end or is not read as it stands.
// topLevelKeys, when given, gets the keys of the outermost object.
template <class T>
std::optional<T> StreamJsonFile(const std::string& path, std::vector<std::string>* topLevelKeys = nullptr) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  // Past the input limit the text is cut short, so the read stops; ReadInputFile then says why.
  std::size_t total = 0;
  bool tooLarge = false;
  std::optional<T> read = engine::TryFromJsonPieces<T>([&](char* into, std::size_t room) -> std::size_t {
    const std::size_t got = std::fread(into, 1, room, file.get());
    total += got;
    if (total > kInputLimitBytes) tooLarge = true;
    return tooLarge ? 0 : got;
  }, topLevelKeys);
  if (tooLarge || std::ferror(file.get())) return std::nullopt;
  return read;
}

// Reads path ("-": standard input) as a T; on failure returns nothing and sets error. A file
// is streamed; only when that stops short is it read whole, to tell what is wrong with it.
template <class T>
[[nodiscard]] std::optional<T> ReadJsonFile(const std::string& path, std::string& error) {
  if (path != "-") {
    if (std::optional<T> streamed = StreamJsonFile<T>(path)) return streamed;
  }
  const std::optional<std::string> text = ReadInputFile(path, error);
  if (!text) return std::nullopt;
  engine::Result<T> parsed = engine::FromJson<T>(*text);
  if (!parsed.ok()) {
    error = DescribeJsonError(path, parsed.error());
    return std::nullopt;
  }
  return std::move(parsed).value();
}

}  // namespace tools
