#pragma once
// Stands the hint price's coin in the blanks its text leaves for it ("…30     ?"), measured in
// the label's own font, so it sits between the number and the question mark in either language.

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
};

}  // namespace scene
