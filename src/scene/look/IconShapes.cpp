#include "scene/look/IconShapes.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/widgets/Image.h"
#include "scene/look/SceneWidgets.h"

namespace scene {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

engine::Ref<engine::Image> Piece(const engine::Ref<engine::SceneObject>& parent, std::string name, engine::Vector3 position,
                                 engine::Vector2 size, engine::Color color, float radius) {
  engine::Ref<engine::Image> piece = SceneWidgets::Panel(parent, std::move(name), position, size, color, radius);
  piece->SetRaycastTarget(false);
  return piece;
}

// A round-ended stroke of that thickness from a to b; the ends reach past both points by half the
// thickness, so strokes that meet at a point join without a notch.
void StrokeBetween(const engine::Ref<engine::SceneObject>& parent, std::string name, engine::Vector2 a, engine::Vector2 b,
                   float thickness, engine::Color color) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = std::hypot(dx, dy) + thickness;
  engine::Ref<engine::Image> stroke = Piece(parent, std::move(name), {(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, 0.0f},
                                            {thickness, length}, color, thickness / 2.0f);
  // A piece stands upright before it turns; turning is counter-clockwise with y up.
  stroke->Object()->SetLocalEulerAngles({0.0f, 0.0f, std::atan2(dy, dx) * kDegrees - 90.0f});
}

engine::Vector2 OnCircle(float radius, float degrees) {
  const float radians = degrees / kDegrees;
  return {radius * std::cos(radians), radius * std::sin(radians)};
}

// An arc travelled clockwise from one angle down to another, in short strokes, with a two-stroke
// arrowhead at its end pointing the way it goes.
void ArcArrow(const engine::Ref<engine::SceneObject>& parent, const std::string& name, float radius, float from, float to,
              float thickness, engine::Color color) {
  constexpr int kSteps = 12;
  for (int i = 0; i < kSteps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / kSteps;
    const float b = from + (to - from) * static_cast<float>(i + 1) / kSteps;
    StrokeBetween(parent, name + "Arc" + std::to_string(i), OnCircle(radius, a), OnCircle(radius, b), thickness, color);
  }
  const engine::Vector2 tip = OnCircle(radius, to);
  // Clockwise the way on runs at the tip's angle less a quarter turn; the head's two strokes run
  // back from the tip at 40 degrees either side of it.
  const float onward = to - 90.0f;
  const float head = radius * 0.62f;
  for (const float side : {140.0f, -140.0f}) {
    const engine::Vector2 back = OnCircle(head, onward + side);
    StrokeBetween(parent, name + (side > 0.0f ? "HeadLeft" : "HeadRight"), tip, {tip.x + back.x, tip.y + back.y}, thickness,
                  color);
  }
}

}  // namespace

engine::Ref<engine::SceneObject> IconShapes::Bars(const engine::Ref<engine::SceneObject>& parent, engine::Vector3 position,
                                                  float size, engine::Color color) {
  engine::Ref<engine::SceneObject> bars = SceneWidgets::Box(parent, "Bars", position, {size, size});
  const float thickness = size * 0.15f;
  for (int i = -1; i <= 1; ++i) {
    Piece(bars, "Bar" + std::to_string(i + 2), {0.0f, static_cast<float>(i) * size * 0.32f, 0.0f}, {size, thickness}, color,
          thickness / 2.0f);
  }
  return bars;
}

engine::Ref<engine::SceneObject> IconShapes::Bulb(const engine::Ref<engine::SceneObject>& parent, engine::Vector3 position,
                                                  float size, engine::Color glass, engine::Color base) {
  engine::Ref<engine::SceneObject> bulb = SceneWidgets::Box(parent, "Bulb", position, {size, size});
  const float across = size * 0.72f;
  Piece(bulb, "Glass", {0.0f, size / 2.0f - across / 2.0f, 0.0f}, {across, across}, glass, across / 2.0f);
  const float ring = size * 0.12f;
  Piece(bulb, "Neck", {0.0f, -size / 2.0f + ring * 3.3f, 0.0f}, {size * 0.34f, ring * 1.8f}, glass, ring / 3.0f);
  Piece(bulb, "Base", {0.0f, -size / 2.0f + ring * 2.2f, 0.0f}, {size * 0.38f, ring}, base, ring / 2.0f);
  Piece(bulb, "Cap", {0.0f, -size / 2.0f + ring * 0.6f, 0.0f}, {size * 0.26f, ring}, base, ring / 2.0f);
  return bulb;
}

engine::Ref<engine::SceneObject> IconShapes::MixArrows(const engine::Ref<engine::SceneObject>& parent,
                                                       engine::Vector3 position, float size, engine::Color color) {
  engine::Ref<engine::SceneObject> arrows = SceneWidgets::Box(parent, "MixArrows", position, {size, size});
  const float thickness = size * 0.13f;
  const float radius = size / 2.0f - thickness;
  // Over the top from the left, then under the bottom from the right, gaps at the sides.
  ArcArrow(arrows, "Upper", radius, 165.0f, 25.0f, thickness, color);
  ArcArrow(arrows, "Lower", radius, -15.0f, -155.0f, thickness, color);
  return arrows;
}

}  // namespace scene
