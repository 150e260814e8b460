#pragma once
// Builds the popups over the screens: the two questions, settings, quit, back to the main menu,
// the hint offer, the two completion popups and the level's words they open. Each starts hidden
// and shrunk, under a container whose input stays on while the screens' input is switched off.

#include <string>

#include "game/ui/StoreNotice.h"
#include "platform/widgets/Text.h"
#include "scene/SceneParts.h"

class LevelWordsPopupController;

namespace scene {

class PopupScreens {
 public:
  // Adds the popups to the canvas and fills their fields of the controllers.
  static void Build(const SceneParts& parts);
  // The start-up notice about the store, over every other popup; built only when there is one.
  static void BuildStoreNotice(const SceneParts& parts, StoreNotice notice);

 private:
  // A hidden popup: a shade over the screen and a rounded card of that height.
  static engine::Ref<engine::SceneObject> Popup(const engine::Ref<engine::SceneObject>& popups, std::string name,
                                                float cardHeight);
  static void BuildQuestionnaire(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups);
  static void BuildSettings(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups);
  static void BuildQuestions(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups);
  static void BuildCompletion(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups);
  static engine::Ref<LevelWordsPopupController> BuildLevelWords(const SceneParts& parts,
                                                                const engine::Ref<engine::SceneObject>& popups);
  // A completion popup's secondary button opening the level's words; its label.
  static engine::Ref<engine::Text> WordsButton(const engine::Ref<engine::SceneObject>& card,
                                               const engine::Ref<LevelWordsPopupController>& words);
};

}  // namespace scene
