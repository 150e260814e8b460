#pragma once
// A filled rectangle the size of its object: a plain colour, a sprite tinted by the colour, or a
// rounded rectangle with a corner radius. Its colour is what colour tweens animate. When it is
// a raycast target its rectangle catches pointers for the object (and buttons on it).

#include <string>

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"

namespace engine {

enum class ImageShape {
  Rectangle,
  RoundedRectangle,
};

class Image : public ComponentOf<Image> {
 public:
  Image() = default;

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Sprite asset name; empty draws the shape in the plain colour.
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  ImageShape Shape() const { return shape_; }
  void SetShape(ImageShape shape) { shape_ = shape; }
  // Corner radius of the rounded rectangle, in the object's local units (never negative).
  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius) { cornerRadius_ = radius > 0.0f ? radius : 0.0f; }
  // Convenience: a rounded rectangle of the given radius.
  void SetRoundedRectangle(float radius) {
    shape_ = ImageShape::RoundedRectangle;
    SetCornerRadius(radius);
  }

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  bool IsRaycastTarget() const override { return raycastTarget_; }

 private:
  Color color_ = Color::White();
  std::string sprite_;
  ImageShape shape_ = ImageShape::Rectangle;
  float cornerRadius_ = 0.0f;
  bool raycastTarget_ = true;
};

}  // namespace engine
