/*
 * Polls the swiper and the cards in each update and redraws the dots from what it finds, so
 * neither has to report a change.
 */
#include "game/ui/CardDots.h"

#include "game/ui/MenuSwiper.h"

ENGINE_REFS(CardDots, Swiper, Cards, Dots, Checks)

void CardDots::Update() {
  const MenuSwiper* swiper = Swiper.Get();
  if (swiper == nullptr) return;
  for (std::size_t i = 0; i < Dots.size() && i < Cards.size(); ++i) {
    if (!Dots[i]) continue;
    const WordItemController* card = Cards[i].Get();
    const bool inView = card != nullptr && card == swiper->MidleItem();
    const bool found = card != nullptr && card->WordIsMatched();
    Dots[i]->SetColor(inView ? InViewColor : found ? FoundColor : OpenColor);
    if (i < Checks.size() && Checks[i]) Checks[i]->SetActive(found);
    // The two factors multiply: with a FoundScale of 1.2, a found card in view gets 1.25 * 1.2 =
    // 1.5. Being in view wins the colour, while size and check still show it as found.
    const float size = (inView ? 1.25f : 1.0f) * (found ? FoundScale : 1.0f);
    Dots[i]->Object()->SetLocalScale({size, size, 1.0f});
  }
}
