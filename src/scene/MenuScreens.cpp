#include "scene/MenuScreens.h"

#include "game/ui/LevelButtonController.h"
#include "game/ui/LocationButtonController.h"
#include "platform/core/InputRaycaster.h"
#include "platform/core/World.h"
#include "platform/widgets/GridLayout.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/VerticalLayout.h"
#include "scene/look/ChapterListLimits.h"
#include "scene/look/CoinCountLook.h"
#include "scene/look/FlowLook.h"
#include "scene/look/LevelButtonLook.h"
#include "scene/look/SceneWidgets.h"
#include "scene/JournalScreen.h"

namespace scene {
namespace {

constexpr engine::Vector2 kMenuButton{640.0f, 170.0f};
constexpr engine::Vector2 kBackButton{260.0f, kFingerTarget};
// The chapters list is laid out in list units: one chapter row is 31 of them (a 28-unit card and
// a 3-unit gap), and the window scales them up to a readable card.
constexpr float kListScale = 5.6f;
constexpr engine::Vector2 kListWindow{170.0f, 250.0f};
// Chapter and level button templates, in their own units before the menus scale them.
// 26 of the list's 31 units a row: the card a finger's height, the gap between cards a finger's gap.
constexpr engine::Vector2 kChapterCard{514.0f, 83.5f};
constexpr float kLevelDisc = 1200.0f;

}  // namespace

void MenuScreens::Build(const SceneParts& parts) {
  engine::Ref<engine::SceneObject> menus = SceneWidgets::Box(parts.canvas, "Menus", {}, kCanvas);
  parts.game->Screens().MainMenuGraphicRaycaster = menus->AddComponent<engine::InputRaycaster>();
  BuildMainMenu(parts, menus);
  BuildLocationsMenu(parts, menus);
  BuildLocationMenu(parts, menus);
  JournalScreen::Build(parts, menus);
  BuildButtonTemplates(parts);
}

void MenuScreens::BuildMainMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus) {
  engine::Ref<engine::SceneObject> screen = SceneWidgets::Box(menus, "MainMenu", {}, kCanvas);
  FlowLook::MenuBackdrop(screen);
  // A faint ring behind the title, echoing the letter ring of play.
  SceneWidgets::Panel(screen, "RingMotif", {0.0f, 520.0f, 0.0f}, {620.0f, 620.0f}, {1.0f, 1.0f, 1.0f, 0.08f}, 310.0f)
      ->SetRaycastTarget(false);
  SceneWidgets::Panel(screen, "RingMotifHole", {0.0f, 520.0f, 0.0f}, {480.0f, 480.0f}, {1.0f, 1.0f, 1.0f, 0.05f},
                      240.0f)
      ->SetRaycastTarget(false);
  engine::Ref<engine::Text> title =
      SceneWidgets::Label(screen, "Title", {0.0f, 520.0f, 0.0f}, {900.0f, 200.0f}, 130.0f, "Glossring");
  title->SetColor(engine::Color::White());
  engine::Ref<engine::Text> coins =
      SceneWidgets::Label(screen, "CoinCount", {300.0f, 860.0f, 0.0f}, {220.0f, 100.0f}, 64.0f);
  coins->SetColor(engine::Color::White());
  coins->SetAlignment(engine::TextAlignment::MiddleRight);
  FlowLook::Coin(screen, "CoinIcon", {465.0f, 860.0f, 0.0f}, 80.0f);
  auto coinCount = screen->AddComponent<CoinCountLook>();
  coinCount->Game = parts.game;
  coinCount->Count = coins;
  auto play = SceneWidgets::LabelledButton(screen, "PlayButton", {0.0f, 20.0f, 0.0f}, kMenuButton);
  auto settings = SceneWidgets::LabelledButton(screen, "SettingsButton", {0.0f, -200.0f, 0.0f}, kMenuButton);
  auto quit = SceneWidgets::LabelledButton(screen, "QuitButton", {0.0f, -640.0f, 0.0f}, kMenuButton);
  FlowLook::Primary(play);
  FlowLook::Secondary(settings, false);
  FlowLook::Secondary(quit, false);
  play->OnClick().AddListener(parts.game, &MainGameManager::Play);
  settings->OnClick().AddListener(parts.game, &MainGameManager::ShowSettingsPopup);
  quit->OnClick().AddListener(parts.game, &MainGameManager::ShowQuitPopup);
  parts.language->PlayButtonLabel = SceneWidgets::ButtonLabel(play);
  parts.language->SettingsButtonLabel = SceneWidgets::ButtonLabel(settings);
  parts.language->QuitButtonLabel = SceneWidgets::ButtonLabel(quit);
  screen->SetActive(false);
  parts.game->Screens().MainMenu = screen;
}

void MenuScreens::BuildLocationsMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus) {
  engine::Ref<engine::SceneObject> screen = SceneWidgets::Box(menus, "LocationsMenu", {}, kCanvas);
  FlowLook::MenuBackdrop(screen);
  parts.language->ChaptersHeaderLabel = FlowLook::MenuHeader(screen, "Header");

  engine::Ref<engine::SceneObject> window = SceneWidgets::Box(screen, "ChaptersScroll", {0.0f, -40.0f, 0.0f}, kListWindow);
  window->SetLocalScale({kListScale, kListScale, 1.0f});
  engine::Ref<engine::SceneObject> content =
      SceneWidgets::Box(window, "Content", {0.0f, ChapterListLimits::kTopY, 0.0f}, {kChapterCard.x, 186.0f});
  auto layout = content->AddComponent<engine::VerticalLayout>();
  layout->SetSpacing(5.0f);
  auto scroll = window->AddComponent<engine::ScrollView>();
  scroll->SetContent(content);
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  // The list keeps its own limits: its top stands where the game puts it (see ChapterListLimits).
  scroll->SetClamped(false);
  auto limits = window->AddComponent<ChapterListLimits>();
  limits->View = scroll;
  limits->Layout = layout;

  auto back = SceneWidgets::LabelledButton(screen, "ChaptersBackButton", {-360.0f, -860.0f, 0.0f}, kBackButton);
  FlowLook::Secondary(back, false);
  FlowLook::Chevron(engine::Ref<engine::SceneObject>(back->Object()), {}, 64.0f, engine::Color::White());
  back->OnClick().AddListener(parts.game, &MainGameManager::BackToMainMenu);
  screen->SetActive(false);
  parts.game->Screens().LocationsMenu = screen;
  parts.game->Screens().LocationsMenuContent = content;
}

void MenuScreens::BuildLocationMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus) {
  engine::Ref<engine::SceneObject> screen = SceneWidgets::Box(menus, "LocationMenu", {}, kCanvas);
  FlowLook::MenuBackdrop(screen);
  parts.game->Screens().LocationNameLable = FlowLook::MenuHeader(screen, "LocationNameLable");
  engine::Ref<engine::SceneObject> buttons =
      SceneWidgets::Box(screen, "Buttons", {0.0f, 60.0f, 0.0f}, {900.0f, 1100.0f});
  auto grid = buttons->AddComponent<engine::GridLayout>();
  grid->SetColumns(3);
  grid->SetCellSize({240.0f, 240.0f});
  grid->SetSpacing({60.0f, 70.0f});
  // The 3 × 3 block is narrower than the box: centred, it sits under the centred title.
  grid->SetAlignment(engine::LayoutAlignment::UpperCenter);
  auto back = SceneWidgets::LabelledButton(screen, "LevelsBackButton", {-360.0f, -860.0f, 0.0f}, kBackButton);
  FlowLook::Secondary(back, false);
  FlowLook::Chevron(engine::Ref<engine::SceneObject>(back->Object()), {}, 64.0f, engine::Color::White());
  back->OnClick().AddListener(parts.game, &MainGameManager::BackToLocationsMenu);
  screen->SetActive(false);
  parts.game->Screens().LocationMenu = screen;
  parts.game->Screens().LocationMenuButtonsContainer = buttons;
}

void MenuScreens::BuildButtonTemplates(const SceneParts& parts) {
  engine::World& world = engine::World::Current();

  // A chapter card: number, progress bar and n/9 when open; dimmed with a padlock when locked.
  engine::Ref<engine::SceneObject> chapter = world.CreateTemplate("LocationButton");
  chapter->SetSize(kChapterCard);
  // The button's own face only catches presses; each state draws its own card.
  auto chapterFace = chapter->AddComponent<engine::Image>();
  chapterFace->SetRoundedRectangle(14.0f);
  chapterFace->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  auto chapterPress = chapter->AddComponent<engine::Button>();
  auto chapterButton = chapter->AddComponent<LocationButtonController>();
  chapterPress->OnClick().AddListener(chapterButton, &LocationButtonController::SelectLocation);
  chapterButton->EnabledContent = SceneWidgets::Box(chapter, "Enabled", {}, kChapterCard);
  SceneWidgets::Panel(chapterButton->EnabledContent, "Paper", {}, kChapterCard, palette::kPaper, 14.0f)
      ->SetRaycastTarget(false);
  // An amber edge marks a chapter under way; the progress bar shows from 0/9.
  engine::Ref<engine::Image> started = SceneWidgets::Panel(chapterButton->EnabledContent, "Started",
                                                           {-kChapterCard.x / 2.0f + 10.0f, 0.0f, 0.0f},
                                                           {12.0f, kChapterCard.y - 28.0f}, palette::kAmber, 6.0f);
  started->SetRaycastTarget(false);
  chapterButton->LevelNumber = SceneWidgets::Label(chapterButton->EnabledContent, "Number", {-200.0f, 0.0f, 0.0f},
                                                   {90.0f, 80.0f}, 52.0f);
  chapterButton->LevelNumber->SetColor(palette::kPaperInk);
  chapterButton->ProgressLabel = SceneWidgets::Label(chapterButton->EnabledContent, "Progress",
                                                     {200.0f, 0.0f, 0.0f}, {100.0f, 60.0f}, 34.0f);
  chapterButton->ProgressLabel->SetColor(palette::kPaperInk);
  chapterButton->ProgressSlider =
      SceneWidgets::MakeSlider(chapterButton->EnabledContent, "ProgressSlider", {0.0f, 0.0f, 0.0f}, false);
  chapterButton->ProgressSlider->Object()->SetSize({260.0f, 16.0f});
  chapterButton->ProgressSlider->SetInteractable(false);
  FlowLook::ShowValue(chapterButton->ProgressSlider, false);
  chapterButton->ObjectsToHide.push_back(engine::Ref<engine::SceneObject>(started->Object()));
  // Locked: the same card at 45 %, the evening showing through, with a padlock.
  engine::Color lockedPaper = palette::kPaper;
  lockedPaper.a = 0.45f;
  engine::Ref<engine::SceneObject> locked =
      SceneWidgets::Panel(chapter, "Disabled", {}, kChapterCard, lockedPaper, 14.0f)->Object();
  locked->GetComponent<engine::Image>()->SetRaycastTarget(false);
  FlowLook::Padlock(locked, {0.0f, 0.0f, 0.0f}, 60.0f, palette::kNight, {0.62f, 0.72f, 0.74f, 1.0f});
  chapterButton->DisabledContent = locked;

  // A level disc: the number when open (green with a check once solved), a padlock when locked.
  engine::Ref<engine::SceneObject> level = world.CreateTemplate("LevelButton");
  level->SetSize({kLevelDisc, kLevelDisc});
  // The grid gives the button's own rectangle its cell size; the disc is a child, so it keeps
  // its size under the button's scale and catches the presses for it.
  auto levelFace = SceneWidgets::Panel(level, "Face", {}, {kLevelDisc, kLevelDisc}, palette::kAmber, kLevelDisc / 2.0f);
  auto levelPress = level->AddComponent<engine::Button>();
  auto levelButton = level->AddComponent<LevelButtonController>();
  levelPress->OnClick().AddListener(levelButton, &LevelButtonController::SelectLevel);
  levelButton->EnabledContent = SceneWidgets::Box(level, "Enabled", {}, {kLevelDisc, kLevelDisc});
  levelButton->LevelNumber =
      SceneWidgets::Label(levelButton->EnabledContent, "Number", {0.0f, 60.0f, 0.0f}, {1000.0f, 800.0f}, 560.0f);
  levelButton->LevelNumber->SetColor(palette::kAmberInk);
  engine::Ref<engine::SceneObject> check =
      FlowLook::Check(levelButton->EnabledContent, {0.0f, -380.0f, 0.0f}, 300.0f, engine::Color::White());
  levelButton->DisabledContent = SceneWidgets::Box(level, "Disabled", {}, {kLevelDisc, kLevelDisc});
  FlowLook::Padlock(levelButton->DisabledContent, {}, 560.0f, {1.0f, 1.0f, 1.0f, 0.6f}, {0.5f, 0.62f, 0.65f, 1.0f});
  auto levelLook = level->AddComponent<LevelButtonLook>();
  levelLook->Controller = levelButton;
  levelLook->Face = levelFace;
  levelLook->Solved = check;

  parts.levels->LocationButtonTemplate = chapter;
  parts.levels->LevelButtonTemplate = level;
}

}  // namespace scene
