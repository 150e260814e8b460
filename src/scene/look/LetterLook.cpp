#include "scene/look/LetterLook.h"

namespace scene {
namespace {

bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

ENGINE_REFS(LetterLook, Letter, Fill, HintDot)

void LetterLook::Update() {
  if (!Letter || !Letter->text) return;
  engine::Text& text = *Letter->text;
  const bool resting = !Letter->BackGroundImage || Same(Letter->BackGroundImage->GetColor(), engine::Color::White());
  const bool hinted = Letter->IsWordBarLetter && Letter->TipActivated();
  if (hinted) text.SetColor(HintInk);
  if (HintDot) HintDot->SetActive(hinted);
  if (!Fill) return;
  if (Letter->IsWordBarLetter) {
    Fill->SetActive(resting && text.GetText().empty());
  } else {
    Fill->SetActive(resting && Same(text.GetColor(), Letter->SelectedLeterTextColor));
  }
}

}  // namespace scene
