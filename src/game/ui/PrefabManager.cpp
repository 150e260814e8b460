/*
 * Builds scene objects from the template list and logs each request by type name. Awake registers
 * the component in the shared slot that Instance reads, so callers get nullptr until then.
 */
#include "game/ui/PrefabManager.h"

#include <string>

#include "game/flow/InstanceSlot.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(PrefabManager, Prefabs)

PrefabManager* PrefabManager::Instance() { return game::InstanceSlot<PrefabManager>::Get(); }

void PrefabManager::Awake() {
  game::InstanceSlot<PrefabManager>::Register(*this, game::SlotRule::RefuseSecond, "PrefabManager");
}

std::string_view PrefabManager::UpperCaseName(PrefabType prefabType) {
  switch (prefabType) {
    case PrefabType::Gear:
      return "GEAR";
    case PrefabType::Letter:
      return "LETTER";
    case PrefabType::Safe:
      return "SAFE";
    case PrefabType::LetterPlate:
      return "LETTERPLATE";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "UNKNOWN";
}

// The first entry of the type decides: if its template is gone the result is null, and later
// entries of the same type aren't tried.
engine::Ref<engine::SceneObject> PrefabManager::CreateObject(PrefabType prefabType) {
  for (const PrefabObject& entry : Prefabs) {
    if (entry.PrefabType != prefabType) continue;
    engine::Log::Write(std::string(UpperCaseName(prefabType)) + " prefab type was created");
    // A template that is already gone yields nothing rather than a crash.
    if (!entry.Prefab) return {};
    return engine::Instantiate(entry.Prefab);
  }
  engine::Log::Write("There's no " + std::string(UpperCaseName(prefabType)) + " prefab type object to create");
  return {};
}

