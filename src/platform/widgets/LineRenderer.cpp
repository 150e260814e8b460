/*
 * Keeps point access within bounds and finds the line's width and colour at a fraction by blending
 * evenly between the start and end values.
 */
#include "platform/widgets/LineRenderer.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= PositionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return {};
  return positions_[static_cast<std::size_t>(index)];
}

float LineRenderer::WidthAt(float f) const {
  const float t = std::clamp(f, 0.0f, 1.0f);
  // The width multiplier is not applied here: start 1 and end 3 at f = 0.25 give 1.5 whatever it
  // is.
  return startWidth_ + (endWidth_ - startWidth_) * t;
}

Color LineRenderer::ColorAt(float f) const { return Color::Lerp(startColor_, endColor_, std::clamp(f, 0.0f, 1.0f)); }

}  // namespace engine
