#include "scene/look/TextScaleLook.h"

#include <algorithm>

#include "game/ui/PlayerPreferences.h"

namespace scene {

ENGINE_REFS(TextScaleLook, Roots, labels_, fitted_)

namespace {

constexpr float kStep = 2.0f;
// A grown label keeps this share of its box free: the window's fonts, rounded to its pixels,
// can take a little more room than the measure the layout is made with.
constexpr float kRoom = 0.92f;

bool Fits(const engine::Text& label) {
  const engine::Vector2 box = label.Object()->Size();
  const engine::Vector2 needed = label.PreferredSize();
  if (box.y > 0.0f && needed.y > box.y * kRoom) return false;
  return !(box.x > 0.0f && needed.x > box.x * kRoom);
}

}  // namespace

float TextScaleLook::FittedSize(engine::Text& label, float base, float scale) {
  float size = base * scale;
  label.SetFontSize(size);
  while (size > base && !Fits(label)) {
    size = std::max(base, size - kStep);
    label.SetFontSize(size);
  }
  return size;
}

void TextScaleLook::Collect() {
  collected_ = true;
  for (const auto& root : Roots) {
    if (!root) continue;
    for (const auto& label : root->GetComponentsInChildren<engine::Text>(true)) {
      if (engine::Ref<engine::TextFit> fit = label->Object()->GetComponent<engine::TextFit>()) {
        fitted_.push_back({fit, fit->MaxSize});
      } else {
        labels_.push_back({label, label->FontSize(), label->FontSize(), label->GetText()});
      }
    }
  }
}

void TextScaleLook::Update() {
  // At the first frame, after every start-up step has given the labels their texts and sizes.
  if (!collected_) Collect();
  const float scale = game::CurrentTextScale();
  const bool rescale = scale != scale_;
  scale_ = scale;
  for (Scaled& entry : labels_) {
    engine::Text* label = entry.label.Get();
    if (label == nullptr) continue;
    if (label->FontSize() != entry.applied) entry.base = label->FontSize();
    const bool changed = rescale || label->GetText() != entry.text || label->FontSize() != entry.applied;
    if (!changed) continue;
    entry.text = label->GetText();
    entry.applied = scale == 1.0f ? entry.base : FittedSize(*label, entry.base, scale);
    label->SetFontSize(entry.applied);
  }
  if (!rescale) return;
  for (Fitted& entry : fitted_) {
    engine::TextFit* fit = entry.fit.Get();
    if (fit == nullptr) continue;
    fit->MaxSize = std::max(fit->MinSize, entry.baseMax * scale);
    fit->Fit();
  }
}

}  // namespace scene
