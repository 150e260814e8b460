/*
 * Assembles the game's objects in one pass and returns a GameScene that keeps only the game
 * controller. A SceneParts value is filled with the services and the controller, then the canvas,
 * and goes to each builder in turn. The order matters: font binding and text scaling look up
 * finished screens, so they come after the menus, the play screen and the popups.
 */
#include "scene/GameScene.h"

#include "platform/core/DesignCanvas.h"

#include "platform/base/Log.h"
#include "scene/AnalyticsServices.h"
#include "scene/ContentFiles.h"
#include "scene/FlowBindings.h"
#include "scene/driver/GameDriver.h"
#include "scene/MenuScreens.h"
#include "scene/look/PlayLook.h"
#include "scene/PlayScreen.h"
#include "scene/PopupScreens.h"
#include "scene/look/SceneWidgets.h"
#include "scene/look/TextScaleLook.h"
#include "game/play/WordCirlceController.h"
#include "scene/SoundTable.h"
#include "game/ui/PrefabManager.h"
#include "game/ui/TutorialManager.h"

namespace scene {
namespace {

// An unreadable file gives nothing in either mode: mustExist only adds a log line and does not
// stop the build.
std::optional<LevelManager::TextAsset> ReadChapterFile(const std::filesystem::path& path, bool mustExist) {
  std::optional<std::string> text = ContentFiles::ReadText(path);
  if (!text) {
    if (mustExist) engine::Log::Write("Chapter file " + path.string() + " cannot be read");
    return std::nullopt;
  }
  return LevelManager::TextAsset{path.string(), std::move(*text)};
}

// Both languages' shipped files are read whatever the build language, and a missing one leaves its
// slot empty without a log line. The file from the options then replaces a single slot: the
// Russian one for "ru", the other for any other code. The result is assigned even when reading
// failed, so an unreadable replacement empties the slot instead of keeping the shipped text.
void FillChapterFiles(LevelManager& levels, const GameOptions& options) {
  const std::string language = options.LanguageCode();
  levels.LocationCollections = ReadChapterFile(ContentFiles::ChapterFile("en"), false);
  levels.RussianLocationCollections = ReadChapterFile(ContentFiles::ChapterFile("ru"), false);
  if (options.chapters.empty()) return;
  auto replacement = ReadChapterFile(options.chapters, true);
  if (language == "ru") {
    levels.RussianLocationCollections = std::move(replacement);
  } else {
    levels.LocationCollections = std::move(replacement);
  }
}

// The returned parts have no canvas yet; Build adds it next. Setting fields after AddComponent is
// early enough, because start-up waits for the world's first frame.
SceneParts BuildServices(engine::World& world, const GameOptions& options) {
  SceneParts parts;
  engine::Ref<engine::SceneObject> services = world.CreateObject("Services");

  parts.language = services->CreateChild("LanguageManager")->AddComponent<LanguageManager>();
  parts.language->CurrentBuildLanguage =
      options.LanguageCode() == "ru" ? LanguageManager::Language::Russian : LanguageManager::Language::English;
  parts.language->EnglishAsset = look::kEnglishFont;
  parts.language->RussianAsset = look::kRussianFont;

  parts.levels = services->CreateChild("LevelManager")->AddComponent<LevelManager>();
  FillChapterFiles(*parts.levels, options);
  parts.sound = services->CreateChild("SoundManager")->AddComponent<SoundManager>();
  SoundTable::Fill(*parts.sound);
  services->CreateChild("PrefabManager")->AddComponent<PrefabManager>();
  services->CreateChild("TutorialManager")->AddComponent<TutorialManager>();
  AnalyticsServices::Build(services);

  parts.game = world.CreateObject("GameManager")->AddComponent<MainGameManager>();
  return parts;
}

void BuildBackdrop(const SceneParts& parts) {
  engine::Ref<engine::Image> background =
      SceneWidgets::Panel(parts.canvas, "Background", {}, {1240.0f, 2200.0f}, playlook::kBackgroundTop);
  background->SetRaycastTarget(false);
  // An evening gradient, top to bottom, as bands fine enough that no step shows.
  constexpr int kBands = 48;
  constexpr float kBandHeight = 2200.0f / kBands;
  engine::Ref<engine::SceneObject> backdrop(background->Object());
  // Each band is centred half a band below its top edge: band 0 at 1100 - 22.9 = 1077.1, band 47
  // at -1077.1, together filling the 2200 units. The extra unit of height makes neighbours
  // overlap, which hides seams. Colour is sampled at the band's middle, so t runs from about 0.01
  // to 0.99.
  for (int i = 0; i < kBands; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / kBands;
    SceneWidgets::Panel(backdrop, "Band", {0.0f, 1100.0f - kBandHeight * (static_cast<float>(i) + 0.5f), 0.0f},
                        {1240.0f, kBandHeight + 1.0f},
                        engine::Color::Lerp(playlook::kBackgroundTop, playlook::kBackgroundBottom, t))
        ->SetRaycastTarget(false);
  }
  parts.game->Screens().MainBackGround = backdrop;
  // Starts with alpha 0, so it is invisible until something raises its alpha.
  parts.game->Screens().MainBackGroundFade =
      SceneWidgets::Panel(parts.canvas, "BackgroundFade", {}, kCanvas, {1.0f, 1.0f, 1.0f, 0.0f});
  parts.game->MainBackGroundFade()->SetRaycastTarget(false);
}

// Both labels are registered with the controller but start inactive.
void BuildReadouts(const SceneParts& parts) {
  parts.game->Screens().FPS = SceneWidgets::Label(parts.canvas, "FPS", {440.0f, 920.0f, 0.0f}, {180.0f, 60.0f}, 32.0f);
  parts.game->FPS()->Object()->SetActive(false);
  parts.game->Screens().DebugLine =
      SceneWidgets::Label(parts.canvas, "DebugLine", {0.0f, -930.0f, 0.0f}, {1040.0f, 50.0f}, 24.0f);
  parts.game->DebugLine()->Object()->SetActive(false);
}

// The player's text size reaches the menus, the popups and the definition cards (the Words
// screen scales its own rows as it draws them).
void ScaleText(const SceneParts& parts) {
  auto scaler = parts.canvas->AddComponent<TextScaleLook>();
  // The chapter and level buttons keep their numbers' size: already large, they fill their discs.
  scaler->Roots = {parts.canvas->FindChild("Menus"), parts.canvas->FindChild("Popups")};
  // The definition cards are reached through the play controller, so without one only the two
  // canvas roots are scaled.
  if (parts.game->MainWordCirlceController()) scaler->Roots.push_back(parts.game->MainWordCirlceController()->DefenitionBar);
}

}  // namespace

GameScene GameScene::Build(engine::World& world, const GameOptions& options) {
  engine::DesignCanvas::Set(kCanvas.x, kCanvas.y);
  SceneParts parts = BuildServices(world, options);
  parts.canvas = world.CreateObject("Canvas");
  parts.canvas->SetSize(kCanvas);
  BuildBackdrop(parts);
  MenuScreens::Build(parts);
  PlayScreen::Build(parts);
  PopupScreens::Build(parts);
  PopupScreens::BuildStoreNotice(parts, options.storeNotice);
  // Bind finds the play screen's buttons by name and silently skips a missing one, so renaming a
  // button there unhooks it without an error.
  FlowBindings::Bind(parts);
  BuildReadouts(parts);
  ScaleText(parts);

  GameScene scene;
  scene.game_ = parts.game;
  return scene;
}

void GameScene::ExtendDriver(engine::headless::Driver& driver) const { GameDriver::Register(driver, game_); }

}  // namespace scene
