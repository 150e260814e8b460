/*
 * Keeps the mark active exactly while the card's word is matched, switching only on a difference.
 */
#include "scene/look/FoundCardLook.h"

namespace scene {

ENGINE_REFS(FoundCardLook, Card, Mark)

void FoundCardLook::Update() {
  if (!Card || !Mark) return;
  const bool found = Card->WordIsMatched();
  if (Mark->ActiveSelf() != found) Mark->SetActive(found);
}

}  // namespace scene
