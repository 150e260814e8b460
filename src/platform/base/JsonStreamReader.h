#pragma once
// Reads JSON text straight into a typed value, token by token, with no tree in between: a
// word database is read at the cost of its records alone. It keeps no path and explains no
// fault: on anything it does not take as it stands (bad text, a value of the wrong shape, a
// key given twice) it gives up, and the caller reads the text again through the tree reader,
// whose error names the place. Whatever it does read equals what the tree reader reads.

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/JsonCursor.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/JsonTraits.h"
#include "platform/base/JsonValue.h"

namespace engine::detail {

class JsonStreamReader {
 public:
  explicit JsonStreamReader(std::string_view text) : cursor_(text) {}
  // Over a text that arrives in pieces (see JsonCursor::Refill).
  explicit JsonStreamReader(JsonCursor::Refill refill) : cursor_(std::move(refill)) {}

  // Reads the whole text as one value into out; false when the reader gave up (out is then
  // partly written and should be dropped). topLevelKeys, when given, gets the keys of the
  // outermost record in text order, those out has no field for included.
  template <class T>
  [[nodiscard]] bool ReadDocument(T& out, std::vector<std::string>* topLevelKeys = nullptr) {
    topLevelKeys_ = topLevelKeys;
    return Read(out) && cursor_.AtEnd();
  }

 private:
  using Kind = JsonCursor::Kind;
  using Number = JsonCursor::Number;

  template <class T>
  [[nodiscard]] bool Read(T& out);
  template <class T>
  [[nodiscard]] bool ReadInteger(T& out);
  template <class T>
  [[nodiscard]] bool ReadFloating(T& out);
  template <class T>
  [[nodiscard]] bool ReadRecord(T& out);
  [[nodiscard]] bool ReadLetter(char16_t& out);
  [[nodiscard]] bool ReadTree(Json& out);

  JsonCursor cursor_;
  std::vector<std::string>* topLevelKeys_ = nullptr;  // taken by the first record read
};

template <class T>
bool JsonStreamReader::Read(T& out) {
  if constexpr (std::is_same_v<T, Json>) {
    return ReadTree(out);
  } else if constexpr (std::is_same_v<T, bool>) {
    return cursor_.ReadBoolean(out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return cursor_.ReadString(out);
  } else if constexpr (std::is_same_v<T, char16_t>) {
    return ReadLetter(out);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadInteger(raw)) return false;
    out = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(out);
  } else if constexpr (std::is_floating_point_v<T>) {
    return ReadFloating(out);
  } else if constexpr (IsVector<T>::value) {
    if (!cursor_.EnterArray()) return false;
    T items;
    for (bool first = true; cursor_.NextItem(first);) {
      typename T::value_type item{};
      if (!Read(item)) return false;
      items.push_back(std::move(item));
    }
    if (cursor_.Failed()) return false;
    out = std::move(items);
    return true;
  } else if constexpr (IsSharedPtr<T>::value) {
    if (cursor_.Peek() == Kind::Null) {
      out.reset();
      return cursor_.ReadNull();
    }
    auto made = std::make_shared<typename T::element_type>();
    if (!Read(*made)) return false;
    out = std::move(made);
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (cursor_.Peek() == Kind::Null) {
      out.reset();
      return cursor_.ReadNull();
    }
    typename T::value_type item{};
    if (!Read(item)) return false;
    out = std::move(item);
    return true;
  } else if constexpr (IsStringMap<T>::value) {
    if (!cursor_.EnterObject()) return false;
    T items;
    std::string_view key;
    for (bool first = true; cursor_.NextMember(first, key);) {
      std::string name(key);  // the key's view lasts only until the next token
      typename T::mapped_type item{};
      if (!Read(item)) return false;
      items.insert_or_assign(std::move(name), std::move(item));  // a repeated key: the last wins
    }
    if (cursor_.Failed()) return false;
    out = std::move(items);
    return true;
  } else if constexpr (JsonRecord<T>) {
    return ReadRecord(out);
  } else {
    static_assert(AlwaysFalse<T>::value, "this type has no JSON form; list its fields with ENGINE_RECORD");
  }
}

template <class T>
bool JsonStreamReader::ReadInteger(T& out) {
  Number number;
  if (cursor_.Peek() != Kind::Number || !cursor_.ReadNumber(number)) return cursor_.Fail();
  switch (number.type) {
    case Number::Type::Unsigned:
      if (!std::in_range<T>(number.unsignedValue)) return cursor_.Fail();
      out = static_cast<T>(number.unsignedValue);
      return true;
    case Number::Type::Integer:
      if (!std::in_range<T>(number.integerValue)) return cursor_.Fail();
      out = static_cast<T>(number.integerValue);
      return true;
    case Number::Type::Float: {
      // 3.0 is an integer written by a tool that knows only one kind of number.
      const double value = number.floatValue;
      constexpr double kExactLimit = 9007199254740992.0;  // 2^53
      if (!(std::floor(value) == value) || std::fabs(value) > kExactLimit) return cursor_.Fail();
      const auto whole = static_cast<std::int64_t>(value);
      if (!std::in_range<T>(whole)) return cursor_.Fail();
      out = static_cast<T>(whole);
      return true;
    }
  }
  return cursor_.Fail();
}

template <class T>
bool JsonStreamReader::ReadFloating(T& out) {
  Number number;
  if (cursor_.Peek() != Kind::Number || !cursor_.ReadNumber(number)) return cursor_.Fail();
  double value = number.floatValue;
  if (number.type == Number::Type::Unsigned) value = static_cast<double>(number.unsignedValue);
  if (number.type == Number::Type::Integer) value = static_cast<double>(number.integerValue);
  if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
    return cursor_.Fail();
  }
  out = static_cast<T>(value);
  return true;
}

template <class T>
bool JsonStreamReader::ReadRecord(T& out) {
  if (!cursor_.EnterObject()) return false;
  // Fields mostly come in listed order, so the one after the last found is tried first.
  std::uint64_t seen = 0;
  int expected = 0;
  std::string_view key;
  std::vector<std::string>* keys = std::exchange(topLevelKeys_, nullptr);
  for (bool first = true; cursor_.NextMember(first, key);) {
    if (keys) keys->emplace_back(key);
    int found = -1;
    bool read = false;
    auto tryField = [&](bool onlyExpected) {
      int index = 0;
      EngineVisitFields(out, [&](const char* name, auto& field) {
        const int at = index++;
        if (found >= 0 || (onlyExpected && at != expected) || key != name) return;
        found = at;
        // The tree keeps the last of a repeated key and reads it into a new-record field;
        // that is the tree reader's to do.
        const std::uint64_t bit = std::uint64_t{1} << at;
        if ((seen & bit) != 0) return;
        seen |= bit;
        read = Read(field);
      });
    };
    tryField(true);
    if (found < 0) tryField(false);
    if (found < 0) {
      if (!cursor_.SkipValue()) return false;  // a key this record does not have
      continue;
    }
    if (!read) return cursor_.Fail();
    expected = found + 1;
  }
  return !cursor_.Failed();
}

}  // namespace engine::detail
