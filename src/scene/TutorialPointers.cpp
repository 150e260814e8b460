#include "scene/TutorialPointers.h"

#include <string>

#include "game/play/FingerTip.h"
#include "game/play/WordCirlceController.h"
#include "game/ui/TutorialPointerMotion.h"
#include "scene/look/LetterPointerAim.h"
#include "scene/look/PlayLook.h"
#include "scene/look/SceneWidgets.h"

namespace scene {
namespace {

using namespace playlook;

// The tutorial scales each pointer to these when it shows it; the pieces are drawn at 1 / scale.
constexpr float kDefenitionPointerScale = 1.0f;
constexpr float kCirclePointerScale = 8.4499f;
constexpr float kTipPointerScale = 1.0f;

constexpr engine::Color kCard = Hex(0x102A33, 0.96f);
constexpr engine::Color kCardShadow{0.0f, 0.0f, 0.0f, 0.28f};
constexpr engine::Color kHandInk = Hex(0x14262E);
constexpr float kTextSize = 40.0f;

// Pieces are laid out in design pixels and shrunk by unit, the inverse of the pointer's scale.
struct Pen {
  engine::Ref<engine::SceneObject> parent;
  float unit = 1.0f;

  engine::Ref<engine::SceneObject> Shape(const std::string& name, engine::Vector3 centre, engine::Vector2 size,
                                         engine::Color color, float radius, float degrees = 0.0f) const {
    engine::Ref<engine::Image> image =
        SceneWidgets::Panel(parent, name, centre * unit, size * unit, color, radius * unit);
    // Pointers only show: input goes through them to what they explain.
    image->SetRaycastTarget(false);
    engine::Ref<engine::SceneObject> object(image->Object());
    if (degrees != 0.0f) object->SetLocalEulerAngles({0.0f, 0.0f, degrees});
    return object;
  }
  engine::Ref<engine::SceneObject> Group(const std::string& name, engine::Vector3 at, float degrees = 0.0f) const {
    engine::Ref<engine::SceneObject> group = SceneWidgets::Box(parent, name, at * unit, {});
    if (degrees != 0.0f) group->SetLocalEulerAngles({0.0f, 0.0f, degrees});
    return group;
  }
  Pen In(const engine::Ref<engine::SceneObject>& child) const { return Pen{child, unit}; }
};

struct Piece {
  engine::Vector3 centre;
  engine::Vector2 size;
  float radius;
  float degrees;
};

// A white pointing hand, its fingertip at the group's origin and the finger along +y; every piece
// has a dark rim so it reads on paper and on the evening background alike.
engine::Ref<engine::SceneObject> Hand(const Pen& pen, const std::string& name, engine::Vector3 tip, float degrees,
                                      float size) {
  engine::Ref<engine::SceneObject> hand = pen.Group(name, tip, degrees);
  const Pen draw{hand, pen.unit * size};
  const Piece body[] = {
      {{0.0f, -56.0f, 0.0f}, {36.0f, 112.0f}, 18.0f, 0.0f},      // index finger
      {{14.0f, -150.0f, 0.0f}, {108.0f, 96.0f}, 32.0f, 0.0f},    // palm
      {{-40.0f, -130.0f, 0.0f}, {30.0f, 74.0f}, 15.0f, 38.0f},   // thumb
  };
  const Piece knuckles[] = {
      {{32.0f, -104.0f, 0.0f}, {32.0f, 46.0f}, 16.0f, 0.0f},
      {{58.0f, -110.0f, 0.0f}, {30.0f, 42.0f}, 15.0f, 0.0f},
      {{80.0f, -118.0f, 0.0f}, {26.0f, 36.0f}, 13.0f, 0.0f},
  };
  constexpr float kRim = 9.0f;
  for (const Piece& p : body) {
    draw.Shape("Rim", p.centre, p.size + engine::Vector2{kRim, kRim}, kHandInk, p.radius + kRim / 2.0f, p.degrees);
  }
  for (const Piece& p : body) draw.Shape("Skin", p.centre, p.size, engine::Color::White(), p.radius, p.degrees);
  for (const Piece& p : knuckles) {
    draw.Shape("Rim", p.centre, p.size + engine::Vector2{kRim, kRim}, kHandInk, p.radius + kRim / 2.0f, p.degrees);
    draw.Shape("Skin", p.centre, p.size, engine::Color::White(), p.radius, p.degrees);
  }
  draw.Shape("Cuff", {14.0f, -206.0f, 0.0f}, {100.0f, 26.0f}, kAmber, 10.0f);
  return hand;
}

// A white arrow pointing along -y, its point at the group's origin.
engine::Ref<engine::SceneObject> Arrow(const Pen& pen, const std::string& name, engine::Vector3 point) {
  engine::Ref<engine::SceneObject> arrow = pen.Group(name, point);
  const Pen draw = pen.In(arrow);
  constexpr float kRim = 9.0f;
  const Piece pieces[] = {
      {{0.0f, 50.0f, 0.0f}, {30.0f, 56.0f}, 10.0f, 0.0f},      // shaft
      {{-20.0f, 22.0f, 0.0f}, {30.0f, 74.0f}, 15.0f, 45.0f},   // head, left stroke
      {{20.0f, 22.0f, 0.0f}, {30.0f, 74.0f}, 15.0f, -45.0f},   // head, right stroke
  };
  for (const Piece& p : pieces) {
    draw.Shape("Rim", p.centre, p.size + engine::Vector2{kRim, kRim}, kHandInk, p.radius + kRim / 2.0f, p.degrees);
  }
  for (const Piece& p : pieces) draw.Shape("Stroke", p.centre, p.size, engine::Color::White(), p.radius, p.degrees);
  return arrow;
}

// The dark speech card, its tail on the side where the pointer's anchor is; returns its label.
engine::Ref<engine::Text> SpeechCard(const Pen& pen, engine::Vector3 centre, engine::Vector2 size,
                                     engine::Vector3 tail) {
  pen.Shape("CardShadow", centre + engine::Vector3{0.0f, -8.0f, 0.0f}, size, kCardShadow, 34.0f);
  pen.Shape("Tail", tail, {44.0f, 44.0f}, kCard, 6.0f, 45.0f);
  engine::Ref<engine::SceneObject> card = pen.Shape("Card", centre, size, kCard, 34.0f);
  const engine::Vector3 accent = centre + engine::Vector3{0.0f, size.y / 2.0f - 10.0f, 0.0f};
  pen.Shape("Accent", accent, {size.x - 80.0f, 6.0f}, kAmber, 3.0f);
  const engine::Vector2 textBox = (size - engine::Vector2{70.0f, 30.0f}) * pen.unit;
  engine::Ref<engine::Text> label = SceneWidgets::Label(card, "Label", {}, textBox, kTextSize * pen.unit);
  label->SetColor(engine::Color::White());
  label->SetRaycastTarget(false);
  SceneWidgets::MakeBody(label);
  return label;
}

struct PointerParts {
  engine::Ref<engine::SceneObject> object;
  Pen pen;
  engine::Ref<TutorialPointerMotion> motion;
};

PointerParts Pointer(const SceneParts& parts, const engine::Ref<engine::SceneObject>& screen, const char* name,
                     float restingScale, engine::Ref<engine::SceneObject> MainGameScreens::*field) {
  engine::Ref<engine::SceneObject> object = SceneWidgets::Box(screen, name, {}, {});
  object->SetActive(false);
  parts.game->Screens().*field = object;
  return {object, Pen{object, 1.0f / restingScale}, object->AddComponent<TutorialPointerMotion>()};
}

void Animate(const PointerParts& pointer, const engine::Ref<engine::SceneObject>& moving, engine::Vector3 travel,
             float period) {
  pointer.motion->Hand = moving;
  pointer.motion->Rest = moving->LocalPosition();
  pointer.motion->Travel = travel * pointer.pen.unit;
  pointer.motion->Period = period;
}

// Over the definition bar: the card in the gap between the bar's dots and the ring, a hand swiping
// over the bar.
void BuildDefenitionPointer(const SceneParts& parts, const engine::Ref<engine::SceneObject>& screen) {
  const PointerParts pointer = Pointer(parts, screen, "DefenitionBarTutorialal", kDefenitionPointerScale,
                                       &MainGameScreens::DefenitionBarTutorialal);
  parts.language->DefenitionBarTutorial =
      SpeechCard(pointer.pen, {0.0f, -428.0f, 0.0f}, {900.0f, 150.0f}, {-200.0f, -353.0f, 0.0f});
  Animate(pointer, Hand(pointer.pen, "Hand", {160.0f, -40.0f, 0.0f}, 0.0f, 1.0f), {-300.0f, 0.0f, 0.0f}, 1.6f);
}

// On the ring's centre: the card just above the ring, an arrow bobbing beside the first letter.
void BuildCirclePointer(const SceneParts& parts, const engine::Ref<engine::SceneObject>& screen,
                        const engine::Ref<WordCirlceController>& circle) {
  const PointerParts pointer =
      Pointer(parts, screen, "WordCircleTutorial", kCirclePointerScale, &MainGameScreens::WordCircleTutorial);
  parts.language->WordCircleTutorial =
      SpeechCard(pointer.pen, {0.0f, 462.0f, 0.0f}, {900.0f, 150.0f}, {0.0f, 387.0f, 0.0f});
  Animate(pointer, Arrow(pointer.pen, "Arrow", {0.0f, 330.0f, 0.0f}), {0.0f, -20.0f, 0.0f}, 1.0f);
  auto aim = pointer.object->AddComponent<LetterPointerAim>();
  aim->Circle = circle;
  aim->Motion = pointer.motion;
}

// On the hint button: a hand tapping it from above, the card beside it along the bottom row,
// tall enough for the longest text's three lines.
void BuildTipPointer(const SceneParts& parts, const engine::Ref<engine::SceneObject>& screen) {
  const PointerParts pointer = Pointer(parts, screen, "TipTutorial", kTipPointerScale, &MainGameScreens::TipTutorial);
  parts.language->TipTutorial =
      SpeechCard(pointer.pen, {-440.0f, -40.0f, 0.0f}, {640.0f, 190.0f}, {-120.0f, -40.0f, 0.0f});
  Animate(pointer, Hand(pointer.pen, "Hand", {0.0f, 104.0f, 0.0f}, 180.0f, 0.9f), {0.0f, -30.0f, 0.0f}, 0.9f);
}

// The demonstration's fingertip: a soft touch mark under a small hand, following the moving point.
void BuildFingerTip(const engine::Ref<engine::SceneObject>& screen, const engine::Ref<WordCirlceController>& circle) {
  engine::Ref<engine::SceneObject> holder = SceneWidgets::Box(screen, "FingerTipHolder", {}, {});
  engine::Ref<engine::SceneObject> tip = SceneWidgets::Box(holder, "FingerTip", {}, {});
  const Pen pen{tip, 1.0f};
  pen.Shape("Touch", {}, {110.0f, 110.0f}, {1.0f, 1.0f, 1.0f, 0.35f}, 55.0f);
  pen.Shape("Press", {}, {44.0f, 44.0f}, Hex(0xFFFFFF, 0.9f), 22.0f);
  Hand(pen, "Hand", {}, 20.0f, 0.7f);
  tip->SetActive(false);
  auto follower = holder->AddComponent<FingerTip>();
  follower->Circle = circle;
  follower->Tip = tip;
}

}  // namespace

void TutorialPointers::Build(const SceneParts& parts, const engine::Ref<engine::SceneObject>& screen,
                             const engine::Ref<WordCirlceController>& circle) {
  BuildFingerTip(screen, circle);
  BuildDefenitionPointer(parts, screen);
  BuildCirclePointer(parts, screen, circle);
  BuildTipPointer(parts, screen);
}

}  // namespace scene
