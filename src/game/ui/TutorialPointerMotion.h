#pragma once
// Keeps a tutorial pointer's hand or arrow moving while the pointer is shown: it glides from its
// rest position along a travel offset and back, once a period, starting at rest each time the
// pointer is shown again. The motion runs on the frame clock, so it is the same on every run.

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class TutorialPointerMotion : public engine::ComponentOf<TutorialPointerMotion> {
 public:
  // The moving part, a child of this component's object.
  engine::Ref<engine::SceneObject> Hand;
  engine::Vector3 Rest;
  engine::Vector3 Travel;
  float Period = 1.2f;

  void OnEnable() override;
  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  float elapsed_ = 0.0f;
};
