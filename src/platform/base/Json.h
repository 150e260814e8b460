#pragma once
// The record serializer. Records list their fields once with ENGINE_RECORD; these functions
// write them as JSON (keys in field order) and read them back (absent keys leave the field as
// in a new record). Bad text or a value of the wrong shape is an error value, never an
// exception and never a crash.

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/JsonError.h"
#include "platform/base/JsonReader.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/JsonStreamReader.h"
#include "platform/base/JsonTextWriter.h"
#include "platform/base/JsonValue.h"
#include "platform/base/JsonWriter.h"
#include "platform/base/Result.h"

namespace engine {

// Parses JSON text; a malformed text gives its 1-based line and column.
Result<Json> ParseJson(std::string_view text);

// Dumps a JSON value as text (-1: one line; otherwise that many spaces per level). Broken
// UTF-8 inside strings is written as U+FFFD rather than failing.
std::string DumpJson(const Json& json, int indent = -1);

// The JSON form of a value.
template <class T>
Json ToJson(const T& value) {
  Json out;
  detail::WriteJson(out, value);
  return out;
}

// The JSON text of a value, the same as DumpJson(ToJson(value), indent) but written straight
// from the value.
template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
  std::string text;
  detail::JsonTextWriter(text, indent).Write(value);
  return text;
}

// Appends the JSON text of a value to out (a caller that knows the size can reserve it first).
// threads: a long list in it is written on up to that many threads side by side.
template <class T>
void AppendJsonText(std::string& out, const T& value, int indent = -1, int threads = 1) {
  detail::JsonTextWriter(out, indent, threads).Write(value);
}

// Writes the JSON text of a value in pieces of about a megabyte, each handed to write in order,
// so a long list's text is never held whole; the pieces join to the text ToJsonText gives.
// threads as for AppendJsonText. False once a write returned false (no more are made).
template <class T>
[[nodiscard]] bool WriteJsonText(const T& value, const std::function<bool(std::string_view piece)>& write, int indent = -1,
                   int threads = 1) {
  std::string buffer;
  bool ok = true;
  auto drain = [&](std::string& out) {
    if (ok && !out.empty()) ok = write(out);
    out.clear();
  };
  detail::JsonTextWriter(buffer, indent, threads, drain).Write(value);
  drain(buffer);
  return ok;
}

// Reads a value from parsed JSON, starting from a new (default-made) value.
template <class T>
Result<T> FromJsonValue(const Json& json) {
  try {
    T value{};
    detail::JsonReader reader;
    reader.Read(json, value);
    if (reader.Failed()) return reader.Error();
    return value;
  } catch (const std::exception& error) {
    return JsonError{0, 0, error.what()};
  }
}

// Reads a value from JSON text as it stands, straight into the value; nothing when the reader
// gave up (FromJson names the fault). topLevelKeys, when given, gets the keys of the outermost
// object (see ReadDocument).
template <class T>
std::optional<T> TryFromJsonText(std::string_view text, std::vector<std::string>* topLevelKeys = nullptr) {
  try {
    T value{};
    if (detail::JsonStreamReader(text).ReadDocument(value, topLevelKeys)) return value;
  } catch (const std::exception&) {
    // Out of memory, say: the tree reader meets it again and reports it.
  }
  return std::nullopt;
}

// Reads a value from JSON text. The text is read straight into the value; only when that
// stops short (bad text, a value of the wrong shape) is it parsed into a tree and read again,
// so that the error names its line and column or its path as it always has.
template <class T>
Result<T> FromJson(std::string_view text) {
  if (std::optional<T> read = TryFromJsonText<T>(text)) return std::move(*read);
  Result<Json> parsed = ParseJson(text);
  if (!parsed.ok()) return parsed.error();
  return FromJsonValue<T>(parsed.value());
}

// Reads a value from JSON text that arrives in pieces (a file, say), holding only a window of
// it. Nothing when the text is not read as it stands: the caller then reads the whole text
// with FromJson, which gives the same value or names the fault. topLevelKeys as above.
template <class T>
std::optional<T> TryFromJsonPieces(detail::JsonCursor::Refill refill, std::vector<std::string>* topLevelKeys = nullptr) {
  try {
    T value{};
    if (detail::JsonStreamReader(std::move(refill)).ReadDocument(value, topLevelKeys)) return value;
  } catch (const std::exception&) {
    // Out of memory, say: FromJson meets it again and reports it.
  }
  return std::nullopt;
}

}  // namespace engine
