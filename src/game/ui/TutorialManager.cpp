#include "game/ui/TutorialManager.h"

#include "game/flow/InstanceSlot.h"
#include "platform/core/RefRemap.h"

TutorialManager* TutorialManager::Instance() { return game::InstanceSlot<TutorialManager>::Get(); }

void TutorialManager::Awake() {
  game::InstanceSlot<TutorialManager>::Register(*this, game::SlotRule::RefuseSecond, "TutorialManager");
}

void TutorialManager::RemapRefs(const engine::RefRemap& remap) { remap.Remap(TutorialElements); }
