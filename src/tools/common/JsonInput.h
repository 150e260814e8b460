#pragma once
// Reading a tool's JSON input into a record, with every failure told as one line naming the
// file: "pools.json: cannot read: ...", "pools.json:3:7: <syntax error>", or
// "pools.json: at $.words[2].word: expected a string, found 7".

#include <optional>
#include <string>

#include "platform/base/Json.h"
#include "tools/common/InputFile.h"

namespace tools {

// The message for a JSON error met while reading path.
std::string DescribeJsonError(const std::string& path, const engine::JsonError& error);

// Reads path ("-": standard input) as a T; on failure returns nothing and sets error.
template <class T>
std::optional<T> ReadJsonFile(const std::string& path, std::string& error) {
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
