#pragma once
// Walks a JSON value into a typed value, remembering where it is (a JSON path such as
// $.Locations[2].Levels[0].words[1].word) so that the first value of the wrong shape becomes
// an error naming its place. Nothing in here throws on bad input.

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/JsonError.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/JsonTraits.h"
#include "platform/base/JsonValue.h"

namespace engine::detail {

class JsonReader {
 public:
  // Reads in into out; on the first mismatch records an error and stops reading.
  template <class T>
  void Read(const Json& in, T& out);

  bool Failed() const { return error_.has_value(); }
  // The recorded error; only valid when Failed().
  const JsonError& Error() const { return *error_; }

 private:
  template <class T>
  void ReadInteger(const Json& in, T& out);
  template <class T>
  void ReadFloating(const Json& in, T& out);
  template <class T>
  void ReadRecord(const Json& in, T& out);
  // A one-character string, or a number: the UTF-16 code unit, as tools that keep letters as
  // integers write it.
  void ReadLetter(const Json& in, char16_t& out);

  // Records "at <path>: expected <what>, found <type>".
  void Expected(std::string_view what, const Json& found);
  void Fail(std::string_view what);
  std::string Path() const;

  // One step of the path, kept as a view (a record's key, a key of the tree, an index) and
  // spelled out only when an error is recorded.
  struct Step {
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;
  };
  std::vector<Step> path_;
  std::optional<JsonError> error_;
};

template <class T>
void JsonReader::Read(const Json& in, T& out) {
  if (Failed()) return;
  if constexpr (std::is_same_v<T, Json>) {
    out = in;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) return Expected("a boolean", in);
    out = in.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) return Expected("a string", in);
    out = in.get_ref<const std::string&>();
  } else if constexpr (std::is_same_v<T, char16_t>) {
    ReadLetter(in, out);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    ReadInteger(in, raw);
    if (!Failed()) out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(in, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    ReadFloating(in, out);
  } else if constexpr (IsVector<T>::value) {
    if (!in.is_array()) return Expected("an array", in);
    T items;
    items.reserve(in.size());
    for (std::size_t i = 0; i < in.size() && !Failed(); ++i) {
      path_.push_back({{}, i, true});
      typename T::value_type item{};
      Read(in[i], item);
      items.push_back(std::move(item));
      path_.pop_back();
    }
    if (!Failed()) out = std::move(items);
  } else if constexpr (IsSharedPtr<T>::value) {
    if (in.is_null()) {
      out.reset();
      return;
    }
    auto made = std::make_shared<typename T::element_type>();
    Read(in, *made);
    if (!Failed()) out = std::move(made);
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      out.reset();
      return;
    }
    typename T::value_type item{};
    Read(in, item);
    if (!Failed()) out = std::move(item);
  } else if constexpr (IsStringMap<T>::value) {
    if (!in.is_object()) return Expected("an object", in);
    T items;
    for (auto it = in.begin(); it != in.end() && !Failed(); ++it) {
      path_.push_back({it.key(), 0, false});
      typename T::mapped_type item{};
      Read(it.value(), item);
      items.emplace(it.key(), std::move(item));
      path_.pop_back();
    }
    if (!Failed()) out = std::move(items);
  } else if constexpr (JsonRecord<T>) {
    ReadRecord(in, out);
  } else {
    static_assert(AlwaysFalse<T>::value, "this type has no JSON form; list its fields with ENGINE_RECORD");
  }
}

template <class T>
void JsonReader::ReadInteger(const Json& in, T& out) {
  if (in.is_number_unsigned()) {
    const auto value = in.get<std::uint64_t>();
    if (!std::in_range<T>(value)) return Fail("number " + std::to_string(value) + " is out of range");
    out = static_cast<T>(value);
  } else if (in.is_number_integer()) {
    const auto value = in.get<std::int64_t>();
    if (!std::in_range<T>(value)) return Fail("number " + std::to_string(value) + " is out of range");
    out = static_cast<T>(value);
  } else if (in.is_number_float()) {
    // 3.0 is an integer written by a tool that knows only one kind of number.
    const double value = in.get<double>();
    constexpr double kExactLimit = 9007199254740992.0;  // 2^53
    if (!(std::floor(value) == value) || std::fabs(value) > kExactLimit) {
      return Fail("number " + in.dump() + " is not an integer");
    }
    const auto whole = static_cast<std::int64_t>(value);
    if (!std::in_range<T>(whole)) return Fail("number " + in.dump() + " is out of range");
    out = static_cast<T>(whole);
  } else {
    Expected("an integer", in);
  }
}

template <class T>
void JsonReader::ReadFloating(const Json& in, T& out) {
  if (!in.is_number()) return Expected("a number", in);
  const double value = in.get<double>();
  if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
    return Fail("number " + in.dump() + " is out of range");
  }
  out = static_cast<T>(value);
}

template <class T>
void JsonReader::ReadRecord(const Json& in, T& out) {
  if (!in.is_object()) return Expected("an object", in);
  EngineVisitFields(out, [&](const char* key, auto& field) {
    if (Failed()) return;
    const auto found = in.find(key);
    if (found == in.end()) return;  // absent: the field keeps its new-record value
    path_.push_back({key, 0, false});
    Read(*found, field);
    path_.pop_back();
  });
}

}  // namespace engine::detail
