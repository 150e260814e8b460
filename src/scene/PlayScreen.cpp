/*
 * Assembles the play screen as one tree under the canvas, with a single WordCirlceController on
 * its root that every section is wired to. That controller is made first, because the ring, cards,
 * top bar and bottom buttons each write their own fields of it. The tutorial pointers are built
 * last, when those fields are filled. The screen is left active at the end, unlike the menu
 * screens.
 */
#include "scene/PlayScreen.h"

#include <string>

#include "platform/core/InputRaycaster.h"
#include "game/play/WordCirlceController.h"
#include "scene/look/FlowLook.h"
#include "scene/look/IconShapes.h"
#include "scene/look/PlayLook.h"
#include "scene/PlayScreenCards.h"
#include "scene/PlayScreenRing.h"
#include "scene/look/SceneWidgets.h"
#include "scene/TutorialPointers.h"

namespace scene {
namespace {

using namespace playlook;

constexpr float kTopRow = 860.0f;
constexpr float kBottomRow = -820.0f;

// A round button; its icon is drawn on it from shapes.
engine::Ref<engine::Button> RoundButton(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                        engine::Vector3 position, float diameter, engine::Color face) {
  // A corner radius of half the side turns the square panel into a disc. The image is left as a
  // raycast target, unlike the decorations on this screen, because it is what catches the press.
  engine::Ref<engine::Image> image =
      SceneWidgets::Panel(parent, std::move(name), position, {diameter, diameter}, face, diameter / 2.0f);
  return engine::Ref<engine::SceneObject>(image->Object())->AddComponent<engine::Button>();
}

engine::Ref<engine::SceneObject> ObjectOf(const engine::Ref<engine::Button>& button) {
  return engine::Ref<engine::SceneObject>(button->Object());
}

}  // namespace

void PlayScreen::Build(const SceneParts& parts) {
  engine::Ref<engine::SceneObject> screen = SceneWidgets::Box(parts.canvas, "Play", {}, kCanvas);
  auto circle = screen->AddComponent<WordCirlceController>();
  parts.game->Screens().MainGraphicRaycaster = screen->AddComponent<engine::InputRaycaster>();

  // A soft glow behind the ring, hidden while a popup is up so the popup stands out.
  engine::Ref<engine::Image> blur = SceneWidgets::Panel(screen, "Blur", kRingCentre, {2 * kRingRadius + 70.0f, 2 * kRingRadius + 70.0f},
                                                        {1.0f, 1.0f, 1.0f, 0.06f}, kRingRadius + 35.0f);
  // The side is 2 * kRingRadius + 70 and the corner radius half of that, so the glow is a circle
  // reaching 35 units past the ring all round.
  blur->SetRaycastTarget(false);
  circle->BlurObjects.push_back(engine::Ref<engine::SceneObject>(blur->Object()));

  // The cards come after the ring, so a traced letter flies over the ring into its slot.
  PlayScreenRing::Build(screen, *circle);
  // The cards take the counted reference because their swiper keeps it; the ring and top bar only
  // fill fields, so a plain reference is enough for them.
  PlayScreenCards::Build(screen, circle);
  BuildTopBar(screen, *circle);
  BuildButtons(screen, circle);
  parts.game->Screens().MainWordCirlceController = circle;
  TutorialPointers::Build(parts, screen, circle);
}

void PlayScreen::BuildTopBar(const engine::Ref<engine::SceneObject>& screen,
                             WordCirlceController& circle) {
  // Neither this button nor the menu button gets a listener here, so their object names are part
  // of the binding and must not change alone.
  FlowLook::Chevron(ObjectOf(RoundButton(screen, "BackButton", {-450.0f, kTopRow, 0.0f}, kFingerTarget, kDarkButton)), {},
                    60.0f, engine::Color::White());
  IconShapes::Bars(ObjectOf(RoundButton(screen, "MenuButton", {-282.0f, kTopRow, 0.0f}, kFingerTarget, kDarkButton)), {},
                   58.0f, engine::Color::White());

  // Half of the 100-unit height as radius gives the pill round ends; it spans x from 220 to 500.
  engine::Ref<engine::Image> pill =
      SceneWidgets::Panel(screen, "CoinBar", {360.0f, kTopRow, 0.0f}, {280.0f, 100.0f}, kDarkButton, 50.0f);
  pill->SetRaycastTarget(false);
  engine::Ref<engine::SceneObject> bar(pill->Object());
  // Inside the pill, whose left edge is at -140, the coin covers -126 to -54 and the count's box
  // starts at -45, so the two never overlap. The 60-unit face leaves a 6-unit rim showing.
  engine::Ref<engine::Image> rim = SceneWidgets::Panel(bar, "CoinImage", {-90.0f, 0.0f, 0.0f}, {72.0f, 72.0f}, kCoinRim, 36.0f);
  rim->SetRaycastTarget(false);
  engine::Ref<engine::SceneObject> coin(rim->Object());
  SceneWidgets::Panel(coin, "Face", {}, {60.0f, 60.0f}, kCoin, 30.0f)->SetRaycastTarget(false);
  SceneWidgets::Panel(coin, "Shine", {-12.0f, 12.0f, 0.0f}, {18.0f, 18.0f}, {1.0f, 1.0f, 1.0f, 0.7f}, 9.0f)
      ->SetRaycastTarget(false);
  // The face and shine are children of the rim, so moving, scaling or hiding CoinImage takes the
  // whole coin along.
  circle.CoinImage = coin;
  circle.CoinCount = SceneWidgets::Label(bar, "CoinCount", {40.0f, 0.0f, 0.0f}, {170.0f, 90.0f}, 54.0f);
  circle.CoinCount->SetFont(kLetterFont);
  circle.CoinCount->SetColor(engine::Color::White());
  // A long count must stay on one line, as the pill has no height for a second.
  circle.CoinCount->SetWrapLines(false);
}

void PlayScreen::BuildButtons(const engine::Ref<engine::SceneObject>& screen,
                              const engine::Ref<WordCirlceController>& circle) {
  auto mix = RoundButton(screen, "MixButton", {-400.0f, kBottomRow, 0.0f}, kFingerTarget, kDarkButton);
  IconShapes::MixArrows(ObjectOf(mix), {}, 80.0f, engine::Color::White());
  // Mixing concerns only the ring's letters, so it goes straight to the circle.
  mix->OnClick().AddListener(circle, &WordCirlceController::MixLetters);
  circle->MixButton = engine::Ref<engine::SceneObject>(mix->Object());
  // The back, menu and hint buttons are bound to the game flow by name, with the other screens' controls.
  auto hint = RoundButton(screen, "HintButton", {400.0f, kBottomRow, 0.0f}, kFingerTarget, kAmber);
  engine::Ref<engine::SceneObject> hintObject = ObjectOf(hint);
  // The bulb is raised by 18 to leave room for the price, whose box covers -58 to -18 on the
  // button.
  IconShapes::Bulb(hintObject, {0.0f, 18.0f, 0.0f}, 58.0f, kButtonInk, kButtonInk);
  engine::Ref<engine::Text> price = SceneWidgets::Label(hintObject, "Price", {0.0f, -38.0f, 0.0f}, {140.0f, 40.0f}, 30.0f,
                                                        std::to_string(MainGameManager::HintPrice));
  price->SetFont(kLetterFont);
  price->SetColor(kButtonInk);
  circle->HintButton = hintObject;
}

}  // namespace scene
