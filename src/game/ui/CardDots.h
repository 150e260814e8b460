#pragma once
// The three dots under the definition bar: one per card, showing which card is in view and which
// words are found, so the player sees where the bar stands after a swipe.

#include <vector>

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Image.h"

class MenuSwiper;

class CardDots : public engine::ComponentOf<CardDots> {
 public:
  engine::Ref<MenuSwiper> Swiper;
  // One dot per card, for DefenitionOne, DefenitionTwo and DefenitionThree in that order.
  std::vector<engine::Ref<engine::Image>> Dots;
  engine::Color InViewColor = engine::Color::White();
  engine::Color FoundColor = engine::Color::White();
  engine::Color OpenColor = engine::Color::White();

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};
