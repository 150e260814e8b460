#include "scene/PlayScreen.h"

#include <string>

#include "platform/core/InputRaycaster.h"
#include "game/play/WordCirlceController.h"
#include "scene/SceneWidgets.h"

namespace scene {
namespace {

constexpr int kCardCount = 3;
constexpr float kCardPitch = 920.0f;

}  // namespace

void PlayScreen::Build(const SceneParts& parts) {
  engine::Ref<engine::SceneObject> screen = SceneWidgets::Box(parts.canvas, "Play", {}, kCanvas);
  auto circle = screen->AddComponent<WordCirlceController>();
  parts.game->MainGraphicRaycaster = screen->AddComponent<engine::InputRaycaster>();

  // Softening behind the ring, hidden while a popup is up so the popup stands out.
  engine::Ref<engine::Image> blur =
      SceneWidgets::Panel(screen, "Blur", {0.0f, -420.0f, 0.0f}, {960.0f, 960.0f}, {1.0f, 1.0f, 1.0f, 0.35f}, 480.0f);
  circle->BlurObjects.push_back(engine::Ref<engine::SceneObject>(blur->Object()));

  BuildCards(screen, *circle);
  SceneWidgets::LabelledButton(screen, "HintButton", {400.0f, -860.0f, 0.0f}, {200.0f, 140.0f});
  SceneWidgets::LabelledButton(screen, "MenuButton", {-400.0f, 860.0f, 0.0f}, {200.0f, 120.0f});
  parts.game->MainWordCirlceController = circle;
  BuildTutorials(parts, screen);
}

void PlayScreen::BuildCards(const engine::Ref<engine::SceneObject>& screen, WordCirlceController& circle) {
  engine::Ref<engine::SceneObject> bar =
      SceneWidgets::Box(screen, "DefenitionBar", {0.0f, 460.0f, 0.0f}, {1080.0f, 700.0f});
  for (int i = 0; i < kCardCount; ++i) {
    const std::string name = "Card" + std::to_string(i);
    engine::Ref<engine::Image> face = SceneWidgets::Panel(bar, name, {kCardPitch * static_cast<float>(i), 0.0f, 0.0f},
                                                          {860.0f, 640.0f}, look::kPanel, 50.0f);
    engine::Ref<engine::SceneObject> card(face->Object());
    auto item = card->AddComponent<WordItemController>();
    SceneWidgets::Label(card, "Defenition", {0.0f, 100.0f, 0.0f}, {800.0f, 380.0f}, 44.0f);
    engine::Ref<engine::SceneObject> slots =
        SceneWidgets::Box(card, "WordBar", {0.0f, -220.0f, 0.0f}, {800.0f, 120.0f});
    item->AssociatedWordBarController = slots->AddComponent<WordBarController>();
    circle.WordItems.push_back(item);
  }
}

void PlayScreen::BuildTutorials(const SceneParts& parts, const engine::Ref<engine::SceneObject>& screen) {
  struct Pointer {
    const char* name;
    engine::Vector3 position;
    engine::Ref<engine::SceneObject> MainGameManager::*field;
    engine::Ref<engine::Text> LanguageManager::*label;
  };
  const Pointer pointers[] = {
      {"DefenitionBarTutorialal",
       {0.0f, 60.0f, 0.0f},
       &MainGameManager::DefenitionBarTutorialal,
       &LanguageManager::DefenitionBarTutorial},
      {"WordCircleTutorial",
       {0.0f, -420.0f, 0.0f},
       &MainGameManager::WordCircleTutorial,
       &LanguageManager::WordCircleTutorial},
      {"TipTutorial", {300.0f, -700.0f, 0.0f}, &MainGameManager::TipTutorial, &LanguageManager::TipTutorial},
  };
  for (const Pointer& pointer : pointers) {
    engine::Ref<engine::Image> card =
        SceneWidgets::Panel(screen, pointer.name, pointer.position, {820.0f, 220.0f}, look::kInk, 40.0f);
    engine::Ref<engine::SceneObject> object(card->Object());
    engine::Ref<engine::Text> label = SceneWidgets::Label(object, "Label", {}, {780.0f, 200.0f}, 44.0f);
    label->SetColor(engine::Color::White());
    (*parts.language).*pointer.label = label;
    object->SetActive(false);
    (*parts.game).*pointer.field = object;
  }
}

}  // namespace scene
