#pragma once
// The definition bar of the play screen: the DefenitionBar drag target with its swiper, the strip
// of three paper cards (DefenitionOne in the middle, DefenitionTwo left, DefenitionThree right),
// each with a definition label that wraps and shrinks to fit, and a row of eight answer slots.

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class WordCirlceController;

namespace scene {

class PlayScreenCards {
 public:
  static constexpr int kSlots = 8;

  // Adds the bar to screen and gives circle its cards and swiper.
  static void Build(const engine::Ref<engine::SceneObject>& screen, const engine::Ref<WordCirlceController>& circle);
};

}  // namespace scene
