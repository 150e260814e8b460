#pragma once
// 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty) plus a depth offset and factor: the
// world transform of a scene object, whose rotation turns about z only. Internal helper.

#include <cmath>
#include <numbers>

#include "platform/core/Math.h"

namespace engine::detail {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  float z0 = 0, zs = 1;

  // Translate, rotate by degrees about z, then scale (applied right to left to a point).
  static Affine2 FromTrs(const Vector3& position, float degrees, const Vector3& scale) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y,
            position.z, scale.z};
  }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, z0 + zs * o.z0, zs * o.zs};
  }
  Vector3 Apply(const Vector3& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, z0 + zs * p.z}; }
  float Determinant() const { return a * d - b * c; }
  // Inverse map of a point; false when the map is degenerate (a zero scale).
  bool ApplyInverse(const Vector3& p, Vector3& out) const {
    const float det = Determinant();
    if (det == 0.0f) return false;
    const float x = p.x - tx;
    const float y = p.y - ty;
    out.x = (d * x - c * y) / det;
    out.y = (-b * x + a * y) / det;
    out.z = zs != 0.0f ? (p.z - z0) / zs : 0.0f;
    return true;
  }
};

}  // namespace engine::detail
