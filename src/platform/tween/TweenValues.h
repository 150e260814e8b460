#pragma once
// Small helpers the tween factories share: interpolation that lands exactly on the end value at
// t = 1 (a + (b - a) * 1 can miss b by a rounding step), and snapping to whole units.

#include <cmath>

#include "platform/core/Math.h"

namespace engine::detail {

inline Vector3 LerpToEnd(const Vector3& from, const Vector3& to, float t) {
  return t >= 1.0f ? to : Vector3::Lerp(from, to, t);
}

inline float LerpToEnd(float from, float to, float t) { return t >= 1.0f ? to : from + (to - from) * t; }

inline Color LerpToEnd(const Color& from, const Color& to, float t) {
  return t >= 1.0f ? to : Color::Lerp(from, to, t);
}

inline Vector3 Snapped(const Vector3& value, bool snapping) {
  if (!snapping) return value;
  return {std::round(value.x), std::round(value.y), std::round(value.z)};
}

}  // namespace engine::detail
