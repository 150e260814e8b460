/*
 * Redraws the dots on each Update by asking the swiper which card is in the middle and each card
 * whether its word is found, so no state is kept here.
 */
#include "game/ui/CardDots.h"

#include "game/ui/MenuSwiper.h"

ENGINE_REFS(CardDots, Swiper, Dots)

void CardDots::Update() {
  const MenuSwiper* swiper = Swiper.Get();
  if (swiper == nullptr) return;
  const WordItemController* cards[] = {swiper->DefenitionOne.Get(), swiper->DefenitionTwo.Get(),
                                       swiper->DefenitionThree.Get()};
  for (std::size_t i = 0; i < Dots.size() && i < 3; ++i) {
    if (!Dots[i]) continue;
    const WordItemController* card = cards[i];
    // Without the null test, a missing card would match a missing middle item. Being in view
    // outranks being found.
    const bool inView = card != nullptr && card == swiper->MidleItem();
    const bool found = card != nullptr && card->WordIsMatched();
    Dots[i]->SetColor(inView ? InViewColor : found ? FoundColor : OpenColor);
    const float size = inView ? 1.25f : 1.0f;
    Dots[i]->Object()->SetLocalScale({size, size, 1.0f});
  }
}
