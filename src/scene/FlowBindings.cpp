#include "scene/FlowBindings.h"

#include "game/play/WordCirlceController.h"
#include "platform/core/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "scene/look/SceneWidgets.h"

namespace scene {
namespace {

// A missing screen, object or Button component turns into an empty Ref further down the chain and
// nothing is bound, so renaming a scene object leaves its button dead without any message.
void BindButton(const engine::Ref<engine::SceneObject>& screen, const char* name, const engine::Ref<MainGameManager>& game,
                void (MainGameManager::*operation)()) {
  engine::Ref<engine::SceneObject> object = screen ? screen->Find(name) : engine::Ref<engine::SceneObject>();
  engine::Ref<engine::Button> button = object ? object->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
  if (button) button->OnClick().AddListener(game, operation);
}

// Labels given a face of their own (the body text in Inter) keep it: both faces cover Cyrillic.
void UseLanguageFont(const engine::Ref<engine::SceneObject>& root, const LanguageManager& language) {
  if (!root) return;
  for (const auto& label : root->GetComponentsInChildren<engine::Text>(true)) {
    if (label->Font() == look::kEnglishFont) language.SetLanguageFont(label);
  }
}

}  // namespace

void FlowBindings::Bind(const SceneParts& parts) {
  if (parts.game->MainWordCirlceController()) {
    engine::Ref<engine::SceneObject> play(parts.game->MainWordCirlceController()->Object());
    BindButton(play, "MenuButton", parts.game, &MainGameManager::ShowMainMenuPopup);
    BindButton(play, "HintButton", parts.game, &MainGameManager::ShowBuyTipPopup);
    BindButton(play, "BackButton", parts.game, &MainGameManager::ReturnToLocationMenu);
  }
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
