#pragma once
// Shows the word circle's tracing demonstration: while the demonstration's moving point exists,
// the fingertip stands on it, so it sits at the end of the line the demonstration leaves behind.
// It runs after the word circle each frame and reads the same point the line was drawn to.

#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class WordCirlceController;

class FingerTip : public engine::ComponentOf<FingerTip> {
 public:
  engine::Ref<WordCirlceController> Circle;
  // The fingertip's look, kept on another object than this component's (it is hidden and shown).
  engine::Ref<engine::SceneObject> Tip;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};
