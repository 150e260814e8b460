#pragma once
// The three dots under the definition bar: one per card, showing which card is in view and which
// words are found, so the player sees where the bar stands after a swipe. A found card's dot is
// larger and carries a check, so found and open differ in shape as well as in colour.

#include <vector>

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Image.h"

class MenuSwiper;
class WordItemController;

class CardDots : public engine::ComponentOf<CardDots> {
 public:
  engine::Ref<MenuSwiper> Swiper;
  // The cards in reading order, the order a leftward swipe brings them in, and a dot for each.
  std::vector<engine::Ref<WordItemController>> Cards;
  std::vector<engine::Ref<engine::Image>> Dots;
  // One check per dot, drawn on it, shown while its card is found.
  std::vector<engine::Ref<engine::SceneObject>> Checks;
  engine::Color InViewColor = engine::Color::White();
  engine::Color FoundColor = engine::Color::White();
  engine::Color OpenColor = engine::Color::White();
  // A found card's dot is drawn this much larger than an open one, to hold its check.
  float FoundScale = 1.0f;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};
