#pragma once
// Turns a typed value into JSON: records become objects with their fields in listed order,
// shared records are written in full wherever they are referenced (a null one as null).

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/JsonRecord.h"
#include "platform/base/JsonTraits.h"
#include "platform/base/JsonValue.h"
#include "platform/base/Text.h"

namespace engine::detail {

// A float as the double with the shortest decimal form that reads back as the same float, so
// a volume of 0.8f is written 0.8 rather than 0.800000011920929.
inline double ShortestDouble(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits - 1, value);
  *written.ptr = '\0';
  return std::strtod(digits, nullptr);
}

// Writes value into out, replacing what out held.
template <class T>
void WriteJson(Json& out, const T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    out = value;
  } else if constexpr (std::is_same_v<T, char16_t>) {
    out = text::ToUtf8(std::u16string_view(&value, 1));  // a letter reads best as itself
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    out = std::string(value);  // written only: a view owns nothing to read into
  } else if constexpr (std::is_same_v<T, float>) {
    out = ShortestDouble(value);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                       std::is_arithmetic_v<T>) {
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (IsVector<T>::value) {
    out = Json::array();
    for (const auto& item : value) {
      Json element;
      WriteJson(element, static_cast<const typename T::value_type&>(item));
      out.push_back(std::move(element));
    }
  } else if constexpr (IsSharedPtr<T>::value || IsOptional<T>::value) {
    if (!value) {
      out = nullptr;
    } else {
      WriteJson(out, *value);
    }
  } else if constexpr (IsStringMap<T>::value) {
    out = Json::object();
    for (const auto& [key, item] : value) WriteJson(out[key], item);
  } else if constexpr (JsonRecord<T>) {
    out = Json::object();
    EngineVisitFields(value, [&](const char* key, const auto& field) { WriteJson(out[key], field); });
  } else {
    static_assert(AlwaysFalse<T>::value, "this type has no JSON form; list its fields with ENGINE_RECORD");
  }
}

}  // namespace engine::detail
