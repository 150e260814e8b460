#include "scene/MenuScreens.h"

#include "platform/core/InputRaycaster.h"
#include "platform/core/World.h"
#include "platform/widgets/GridLayout.h"
#include "platform/widgets/VerticalLayout.h"
#include "scene/SceneWidgets.h"
#include "game/ui/LevelButtonController.h"
#include "game/ui/LocationButtonController.h"

namespace scene {

void MenuScreens::Build(const SceneParts& parts) {
  engine::Ref<engine::SceneObject> menus = SceneWidgets::Box(parts.canvas, "Menus", {}, kCanvas);
  parts.game->MainMenuGraphicRaycaster = menus->AddComponent<engine::InputRaycaster>();
  BuildMainMenu(parts, menus);
  BuildLocationsMenu(parts, menus);
  BuildLocationMenu(parts, menus);
  BuildButtonTemplates(parts);
}

void MenuScreens::BuildMainMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus) {
  engine::Ref<engine::SceneObject> screen = SceneWidgets::Box(menus, "MainMenu", {}, kCanvas);
  SceneWidgets::Label(screen, "Title", {0.0f, 520.0f, 0.0f}, {900.0f, 200.0f}, 120.0f, "Glossring");
  auto play = SceneWidgets::LabelledButton(screen, "PlayButton", {0.0f, 60.0f, 0.0f}, {620.0f, 160.0f});
  auto settings = SceneWidgets::LabelledButton(screen, "SettingsButton", {0.0f, -160.0f, 0.0f}, {620.0f, 160.0f});
  auto quit = SceneWidgets::LabelledButton(screen, "QuitButton", {0.0f, -380.0f, 0.0f}, {620.0f, 160.0f});
  quit->OnClick().AddListener(parts.game, &MainGameManager::ShowQuitPopup);
  parts.language->PlayButtonLabel = SceneWidgets::ButtonLabel(play);
  parts.language->SettingsButtonLabel = SceneWidgets::ButtonLabel(settings);
  parts.language->QuitButtonLabel = SceneWidgets::ButtonLabel(quit);
  screen->SetActive(false);
  parts.game->MainMenu = screen;
}

void MenuScreens::BuildLocationsMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus) {
  engine::Ref<engine::SceneObject> screen = SceneWidgets::Box(menus, "LocationsMenu", {}, kCanvas);
  parts.language->ChaptersHeaderLabel =
      SceneWidgets::Label(screen, "Header", {0.0f, 820.0f, 0.0f}, {900.0f, 140.0f}, 90.0f);
  engine::Ref<engine::SceneObject> content =
      SceneWidgets::Box(screen, "Content", {0.0f, 653.2003f, 0.0f}, {900.0f, 186.0f});
  auto layout = content->AddComponent<engine::VerticalLayout>();
  layout->SetSpacing(10.0f);
  SceneWidgets::LabelledButton(screen, "BackButton", {-380.0f, -860.0f, 0.0f}, {240.0f, 120.0f});
  screen->SetActive(false);
  parts.game->LocationsMenu = screen;
  parts.game->LocationsMenuContent = content;
}

void MenuScreens::BuildLocationMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus) {
  engine::Ref<engine::SceneObject> screen = SceneWidgets::Box(menus, "LocationMenu", {}, kCanvas);
  parts.game->LocationNameLable = SceneWidgets::Label(screen, "Title", {0.0f, 820.0f, 0.0f}, {900.0f, 140.0f}, 90.0f);
  engine::Ref<engine::SceneObject> buttons =
      SceneWidgets::Box(screen, "Buttons", {0.0f, 100.0f, 0.0f}, {900.0f, 1200.0f});
  auto grid = buttons->AddComponent<engine::GridLayout>();
  grid->SetColumns(3);
  grid->SetCellSize({220.0f, 220.0f});
  grid->SetSpacing({60.0f, 60.0f});
  SceneWidgets::LabelledButton(screen, "BackButton", {-380.0f, -860.0f, 0.0f}, {240.0f, 120.0f});
  screen->SetActive(false);
  parts.game->LocationMenu = screen;
  parts.game->LocationMenuButtonsContainer = buttons;
}

void MenuScreens::BuildButtonTemplates(const SceneParts& parts) {
  engine::World& world = engine::World::Current();

  engine::Ref<engine::SceneObject> chapter = world.CreateTemplate("LocationButton");
  chapter->SetSize({2400.0f, 560.0f});
  chapter->AddComponent<engine::Image>()->SetRoundedRectangle(60.0f);
  chapter->AddComponent<engine::Button>();
  auto chapterButton = chapter->AddComponent<LocationButtonController>();
  chapterButton->EnabledContent = SceneWidgets::Box(chapter, "Enabled", {}, {2400.0f, 560.0f});
  chapterButton->DisabledContent =
      SceneWidgets::Panel(chapter, "Disabled", {}, {2400.0f, 560.0f}, look::kShade, 60.0f)->Object();
  chapterButton->LevelNumber =
      SceneWidgets::Label(chapterButton->EnabledContent, "Number", {-900.0f, 0.0f, 0.0f}, {400.0f, 400.0f}, 240.0f);
  chapterButton->ProgressLabel =
      SceneWidgets::Label(chapterButton->EnabledContent, "Progress", {800.0f, 0.0f, 0.0f}, {600.0f, 300.0f}, 160.0f);
  chapterButton->ProgressSlider =
      SceneWidgets::MakeSlider(chapterButton->EnabledContent, "ProgressSlider", {0.0f, -180.0f, 0.0f}, false);
  chapterButton->ProgressSlider->SetInteractable(false);

  engine::Ref<engine::SceneObject> level = world.CreateTemplate("LevelButton");
  level->SetSize({1200.0f, 1200.0f});
  level->AddComponent<engine::Image>()->SetRoundedRectangle(200.0f);
  level->AddComponent<engine::Button>();
  auto levelButton = level->AddComponent<LevelButtonController>();
  levelButton->EnabledContent = SceneWidgets::Box(level, "Enabled", {}, {1200.0f, 1200.0f});
  levelButton->DisabledContent =
      SceneWidgets::Panel(level, "Disabled", {}, {1200.0f, 1200.0f}, look::kShade, 200.0f)->Object();
  levelButton->LevelNumber = SceneWidgets::Label(levelButton->EnabledContent, "Number", {}, {1000.0f, 1000.0f}, 560.0f);

  parts.levels->LocationButtonTemplate = chapter;
  parts.levels->LevelButtonTemplate = level;
}

}  // namespace scene
