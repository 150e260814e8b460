#pragma once
// The player's coins shown on the menus, kept up to date from the profile.

#include "game/flow/MainGameManager.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/widgets/Text.h"

namespace scene {

class CoinCountLook : public engine::ComponentOf<CoinCountLook> {
 public:
  engine::Ref<MainGameManager> Game;
  engine::Ref<engine::Text> Count;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace scene
