#pragma once
// Stands the hint price's coin in the blanks its text leaves for it ("…30     ?"), measured in
// the label's own font, so it sits between the number and the question mark in either language.

#include <string>

#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Text.h"

namespace scene {

class PriceCoinLook : public engine::ComponentOf<PriceCoinLook> {
 public:
  engine::Ref<engine::Text> Label;
  engine::Ref<engine::SceneObject> Coin;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  // What the coin was last placed for: it moves only when the text, its font or size change.
  std::string placedText_;
  std::string placedFont_;
  float placedSize_ = 0.0f;
};

}  // namespace scene
