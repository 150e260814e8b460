/*
 * Swaps the label's font only when it equals DisplayFont, leaving other faces alone.
 */
#include "scene/look/BodyFontLook.h"

namespace scene {

ENGINE_REFS(BodyFontLook, Label)

void BodyFontLook::Update() {
  if (Label && Label->Font() == DisplayFont) Label->SetFont(BodyFont);
}

}  // namespace scene
