/*
 * Registers the tutorial holder in the shared instance slot on Awake, so that Instance can find it
 * from then on.
 */
#include "game/ui/TutorialManager.h"

#include "game/flow/InstanceSlot.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(TutorialManager, TutorialElements)

TutorialManager* TutorialManager::Instance() { return game::InstanceSlot<TutorialManager>::Get(); }

void TutorialManager::Awake() {
  game::InstanceSlot<TutorialManager>::Register(*this, game::SlotRule::RefuseSecond, "TutorialManager");
}

