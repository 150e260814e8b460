#pragma once
// The dark shade under each popup. The popup's own scale is what opens and closes it; were the
// shade part of the popup it would grow and shrink with the card as a dark box. Here each shade
// is the popup's sibling: shown while its popup is, covering the whole canvas, and as dark as
// the popup is open (clear at the closed scale, full at 1), so it fades while the card scales.

#include <vector>

#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Image.h"

namespace scene {

class PopupShades : public engine::ComponentOf<PopupShades> {
 public:
  // Shades[i] lies under Popups[i].
  std::vector<engine::Ref<engine::SceneObject>> Popups;
  std::vector<engine::Ref<engine::Image>> Shades;
  float Darkness = 0.55f;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace scene
