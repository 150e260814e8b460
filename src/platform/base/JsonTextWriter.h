#pragma once
// Writes a typed value straight to JSON text, with no JSON tree in between, so a database of
// many records costs one growing string rather than a tree several times its size. The text
// is the very text DumpJson(ToJson(value), indent) gives: same escaping, numbers and layout.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/JsonRecord.h"
#include "platform/base/JsonTraits.h"
#include "platform/base/JsonValue.h"

namespace engine::detail {

class JsonTextWriter {
 public:
  // Appends to out; indent -1 writes one line, otherwise that many spaces per level. threads:
  // a long list (the records of a database, say) is written in parts on up to this many threads
  // side by side and joined in order; the text is the same.
  JsonTextWriter(std::string& out, int indent, int threads = 1) : out_(out), indent_(indent), threads_(threads) {}
  // Hands the text on as it is written: drain is given out from time to time (between elements
  // of a long list) to take what it holds and empty it, so a database's text is never held whole.
  using Drain = std::function<void(std::string& out)>;
  JsonTextWriter(std::string& out, int indent, int threads, Drain drain)
      : out_(out), indent_(indent), threads_(threads), drain_(std::move(drain)) {}

  // Appends the JSON text of value.
  template <class T>
  void Write(const T& value);

 private:
  void WriteNull() { out_.append("null"); }
  void WriteBool(bool value) { out_.append(value ? "true" : "false"); }
  void WriteSigned(std::int64_t value);
  void WriteUnsigned(std::uint64_t value);
  void WriteDouble(double value);
  void WriteFloat(float value);
  void WriteLetter(char16_t letter);
  void WriteString(std::string_view text);
  void WriteTree(const Json& json);

  // Containers: Open writes the bracket, Next starts each member (key for objects), Close
  // ends with the bracket; count is the members written so far.
  void Open(char bracket);
  void NextElement(std::size_t& count);
  void NextKey(std::size_t& count, std::string_view key);
  void Close(char bracket, std::size_t count);
  void NewLine(int depth);
  // Writes the elements 0..count of the list being written, in parts side by side: element(part,
  // i) writes element i with part; gives the elements written.
  using ElementWriter = std::function<void(JsonTextWriter& part, std::size_t index)>;
  std::size_t WriteElementsInParts(std::size_t count, const ElementWriter& element);
  void WriteRangeInParts(std::size_t begin, std::size_t end, const ElementWriter& element);
  // Hands out_ to the drain once it holds enough to be worth a write.
  void MaybeDrain() {
    if (drain_ && out_.size() >= kDrainBytes) drain_(out_);
  }
  static constexpr std::size_t kDrainBytes = 1 << 20;
  bool WorthParts(std::size_t count) const;

  std::string& out_;
  int indent_;
  int threads_;
  Drain drain_;
  int depth_ = 0;
};

template <class T>
void JsonTextWriter::Write(const T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    WriteTree(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    WriteBool(value);
  } else if constexpr (std::is_same_v<T, char16_t>) {
    WriteLetter(value);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
    WriteString(value);
  } else if constexpr (std::is_same_v<T, float>) {
    WriteFloat(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    WriteDouble(static_cast<double>(value));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    WriteSigned(value);
  } else if constexpr (std::is_integral_v<T>) {
    WriteUnsigned(value);
  } else if constexpr (std::is_enum_v<T>) {
    Write(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (IsVector<T>::value) {
    Open('[');
    std::size_t count = 0;
    if (WorthParts(value.size())) {
      count = WriteElementsInParts(value.size(), [&value](JsonTextWriter& part, std::size_t i) {
        part.Write(static_cast<const typename T::value_type&>(value[i]));
      });
    } else {
      for (const auto& item : value) {
        NextElement(count);
        Write(static_cast<const typename T::value_type&>(item));
        MaybeDrain();
      }
    }
    Close(']', count);
  } else if constexpr (IsSharedPtr<T>::value || IsOptional<T>::value) {
    if (!value) {
      WriteNull();
    } else {
      Write(*value);
    }
  } else if constexpr (IsStringMap<T>::value) {
    Open('{');
    std::size_t count = 0;
    for (const auto& [key, item] : value) {
      NextKey(count, key);
      Write(item);
    }
    Close('}', count);
  } else if constexpr (JsonRecord<T>) {
    Open('{');
    std::size_t count = 0;
    EngineVisitFields(value, [&](const char* key, const auto& field) {
      NextKey(count, key);
      Write(field);
    });
    Close('}', count);
  } else {
    static_assert(AlwaysFalse<T>::value, "this type has no JSON form; list its fields with ENGINE_RECORD");
  }
}

}  // namespace engine::detail
