#pragma once
// Tweens of an image's colour. Color sets the colour outright on every step, so the last one to
// write wins. BlendableColor adds only its own change since its previous step, so several
// running on one image add up instead of fighting.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"

namespace engine::tween {

Tween Color(Ref<Image> target, engine::Color end, float duration);
Tween BlendableColor(Ref<Image> target, engine::Color end, float duration);

}  // namespace engine::tween
