/*
 * Shows the mark on every update while the card's word is matched.
 */
#include "scene/look/FoundMarkLook.h"

namespace scene {

ENGINE_REFS(FoundMarkLook, Card, Mark)

void FoundMarkLook::Update() {
  if (Card && Mark) Mark->SetActive(Card->WordIsMatched());
}

}  // namespace scene
