#pragma once
// Holder of the tutorial pointer objects. Nothing reads them yet (the tutorials keep their own
// objects); it exists once, refusing a second instance with a log line.

#include <cstdint>
#include <vector>

#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class TutorialManager : public engine::ComponentOf<TutorialManager> {
 public:
  std::vector<engine::Ref<engine::SceneObject>> TutorialElements;

  // The registered holder, or nullptr.
  static TutorialManager* Instance();

  void Awake() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  [[maybe_unused]] std::int32_t elementsPlayed = 0;  // counted by no step yet
};
