/*
 * Works out a letter's extra objects afresh on every update from the controller's current colours,
 * text and hint state, and stores nothing between updates.
 */
#include "scene/look/LetterLook.h"

namespace scene {
namespace {

bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

ENGINE_REFS(LetterLook, Letter, Fill)
ENGINE_REFS(WordBarSlotLook, Letter, Fill, HintDot)

bool LetterLook::Resting() const {
  // A letter without a background image counts as resting, so its fill can still show.
  return !Letter->BackGroundImage || Same(Letter->BackGroundImage->GetColor(), engine::Color::White());
}

void RingTileLook::Update() {
  if (!Letter || !Letter->text || !Fill) return;
  // The match is exact, so a colour partway to the selected one leaves the disc off.
  Fill->SetActive(Resting() && Same(Letter->text->GetColor(), Letter->SelectedLeterTextColor));
}

void WordBarSlotLook::Update() {
  if (!Letter || !Letter->text) return;
  engine::Text& text = *Letter->text;
  const bool hinted = Letter->TipActivated();
  if (hinted) text.SetColor(HintInk);
  if (HintDot) HintDot->SetActive(hinted);
  if (Fill) Fill->SetActive(Resting() && text.GetText().empty());
}

}  // namespace scene
