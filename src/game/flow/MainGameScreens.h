#pragma once
// The game controller's screens and popups: every screen and popup it shows and hides, the
// labels and read-outs it writes, the screens' input switches and the tutorial's pointers. The
// scene builder fills it through the controller's Screens(); everyone else reads each by its name
// on the controller. Its list of references is remapped when the controller is cloned.

#include "platform/core/InputRaycaster.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

class WordCirlceController;
class LevelCompletePopupController;
class LocationCompleteController;
class LevelWordsPopupController;

struct MainGameScreens {
  engine::Ref<engine::SceneObject> MainBackGround;
  engine::Ref<engine::Image> MainBackGroundFade;
  engine::Ref<WordCirlceController> MainWordCirlceController;
  engine::Ref<engine::SceneObject> MainMenu;
  engine::Ref<engine::SceneObject> LocationsMenu;
  engine::Ref<engine::SceneObject> LocationsMenuContent;
  engine::Ref<engine::SceneObject> LocationMenu;
  engine::Ref<engine::SceneObject> LocationMenuButtonsContainer;
  engine::Ref<engine::Text> LocationNameLable;
  engine::Ref<engine::Text> FPS;
  engine::Ref<engine::Text> DebugLine;
  engine::Ref<engine::SceneObject> MainMenuPopup;
  engine::Ref<engine::SceneObject> BuyTipPopup;
  engine::Ref<engine::SceneObject> QuitPopup;
  engine::Ref<engine::SceneObject> SettingsPopup;
  engine::Ref<engine::SceneObject> LevelCompletePopup;
  engine::Ref<engine::SceneObject> LocationCompletePopup;
  // The level's words, opened from either completion popup.
  engine::Ref<engine::SceneObject> LevelWordsPopup;
  engine::Ref<::LevelWordsPopupController> LevelWordsPopupController;
  engine::Ref<::LevelCompletePopupController> LevelCompletePopupController;
  engine::Ref<LocationCompleteController> LocationCompletePopupController;
  engine::Ref<engine::SceneObject> GenderPopup;
  engine::Ref<engine::SceneObject> AgePopup;
  engine::Ref<engine::Text> HintPriceLabel;
  engine::Ref<engine::InputRaycaster> MainGraphicRaycaster;
  engine::Ref<engine::InputRaycaster> MainMenuGraphicRaycaster;
  engine::Ref<engine::SceneObject> DefenitionBarTutorialal;
  engine::Ref<engine::SceneObject> WordCircleTutorial;
  engine::Ref<engine::SceneObject> TipTutorial;

  void RemapRefs(const engine::RefRemap& remap);
};
