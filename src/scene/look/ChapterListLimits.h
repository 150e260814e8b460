#pragma once
// Keeps the chapters list readable inside its scroll window. The game sets the content box's
// height and local y in list units (one chapter row a step); this puts the first row at the
// window's top when the box stands at its top position, whatever its height, and keeps the
// list, dragged or scrolled by the game, between the top and the last row.

#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/VerticalLayout.h"

namespace scene {

class ChapterListLimits : public engine::ComponentOf<ChapterListLimits> {
 public:
  // The content's local y when the list stands at its top.
  static constexpr float kTopY = 653.2003f;

  engine::Ref<engine::ScrollView> View;
  engine::Ref<engine::VerticalLayout> Layout;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace scene
