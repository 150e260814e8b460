#pragma once
// Scales the menus', popups' and definition cards' text by the player's text size. A label grows
// by the factor, then gives back only what it needs to stay inside its box, never below the size
// the scene gave it; a fitted label (a definition card) takes the factor on its largest size and
// re-wraps, its own fitting still shrinking only as the last resort. Labels are collected under
// the roots at the first frame; a size someone else sets later becomes that label's new base.

#include <string>
#include <vector>

#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextFit.h"

namespace scene {

class TextScaleLook : public engine::ComponentOf<TextScaleLook> {
 public:
  // Subtrees whose labels follow the text size (templates included: their clones are born scaled).
  std::vector<engine::Ref<engine::SceneObject>> Roots;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;

  // The size a label of base size takes at scale: base times scale, less what keeps it inside
  // its box, never below base.
  static float FittedSize(engine::Text& label, float base, float scale);

 private:
  struct Scaled {
    engine::Ref<engine::Text> label;
    float base = 0.0f;
    float applied = 0.0f;
    std::string text;
    void RemapRefs(const engine::RefRemap& remap) { remap.Remap(label); }
  };
  struct Fitted {
    engine::Ref<engine::TextFit> fit;
    float baseMax = 0.0f;
    void RemapRefs(const engine::RefRemap& remap) { remap.Remap(fit); }
  };

  void Collect();

  std::vector<Scaled> labels_;
  std::vector<Fitted> fitted_;
  bool collected_ = false;
  float scale_ = 1.0f;
};

}  // namespace scene
