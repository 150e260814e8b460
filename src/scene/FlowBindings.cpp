#include "scene/FlowBindings.h"

#include "game/play/WordCirlceController.h"
#include "platform/core/World.h"
#include "platform/widgets/Text.h"

namespace scene {
namespace {

void UseLanguageFont(const engine::Ref<engine::SceneObject>& root, const LanguageManager& language) {
  if (!root) return;
  for (const auto& label : root->GetComponentsInChildren<engine::Text>(true)) language.SetLanguageFont(label);
}

}  // namespace

void FlowBindings::Bind(const SceneParts& parts) {
  // Labels the language manager does not list (the middle age brackets, numbers, titles the
  // game writes) would otherwise keep the scene's default font in a Russian build.
  if (parts.canvas) {
    UseLanguageFont(parts.canvas->FindChild("Menus"), *parts.language);
    UseLanguageFont(parts.canvas->FindChild("Popups"), *parts.language);
  }
  for (const auto& prototype : {parts.levels->LocationButtonTemplate, parts.levels->LevelButtonTemplate}) {
    UseLanguageFont(prototype, *parts.language);
  }
}

}  // namespace scene
