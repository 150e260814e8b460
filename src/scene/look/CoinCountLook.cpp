/*
 * Copies the profile's coin total into the label on each update, once both exist.
 */
#include "scene/look/CoinCountLook.h"

#include <string>

namespace scene {

ENGINE_REFS(CoinCountLook, Game, Count)

void CoinCountLook::Update() {
  if (!Game || !Count || !Game->Player()) return;
  Count->SetText(std::to_string(Game->Player()->Coins));
}

}  // namespace scene
