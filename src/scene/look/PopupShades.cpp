/*
 * Ties each shade's visibility and darkness to the popup at the same index, on every update.
 */
#include "scene/look/PopupShades.h"

#include <algorithm>

namespace scene {

ENGINE_REFS(PopupShades, Popups, Shades)

void PopupShades::Update() {
  for (std::size_t i = 0; i < Shades.size() && i < Popups.size(); ++i) {
    const engine::Ref<engine::Image>& shade = Shades[i];
    if (!shade) continue;
    const engine::Ref<engine::SceneObject>& popup = Popups[i];
    const bool shown = popup && popup->ActiveSelf();
    shade->Object()->SetActive(shown);
    if (!shown) continue;
    engine::Color color = shade->GetColor();
    // Clamped so a scale past 1 adds no darkness; at scale 0.5 the default gives 0.55 * 0.5 =
    // 0.275.
    color.a = Darkness * std::clamp(popup->LocalScale().x, 0.0f, 1.0f);
    shade->SetColor(color);
  }
}

}  // namespace scene
