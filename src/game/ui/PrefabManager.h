#pragma once
// Factory that makes a new scene object from the template registered for a type, saying in
// the log what it made or that it had nothing to make it from. One instance; a second one is
// refused with a log line and stays unregistered.

#include <string_view>
#include <vector>

#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class PrefabManager : public engine::ComponentOf<PrefabManager> {
 public:
  enum class PrefabType { Gear = 0, Letter = 1, Safe = 2, LetterPlate = 3 };

  struct PrefabObject {
    engine::Ref<engine::SceneObject> Prefab;
    PrefabManager::PrefabType PrefabType = PrefabManager::PrefabType::Gear;

    void RemapRefs(const engine::RefRemap& remap) { remap.Remap(Prefab); }
  };

  // Templates by type, scanned in order; empty behaves as absent.
  std::vector<PrefabObject> Prefabs;

  // The registered factory, or nullptr.
  static PrefabManager* Instance();

  // A new root object made from the first template of that type; null (and a log line) if none.
  engine::Ref<engine::SceneObject> CreateObject(PrefabType prefabType);
  // The type's name in capitals, as the log lines write it ("LETTERPLATE").
  static std::string_view UpperCaseName(PrefabType prefabType);

  void Awake() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};
