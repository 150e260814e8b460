// Pointer input: the topmost receiver gets the press, enter/exit follow a pressed pointer,
// the release goes to the pressed object wherever it happens, drags begin past the threshold,
// and a disabled InputRaycaster blocks its subtree unless a nearer one below is enabled.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventLog.h"
#include "platform/core/Camera.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/InputRaycaster.h"
#include "platform/core/World.h"

using ::testing::ElementsAre;
using namespace engine;

namespace {

// Feeds pointer and key input into a World and checks exactly which callbacks come out, and in
// what order. Tile turns each pointer callback into a line made of its object's name and the
// event, written to an EventLog shared by the tiles of a test. The fixture places such tiles at
// screen points under one root. A test pushes input, runs world.Step, then compares the taken log
// with the full expected sequence, so an extra callback fails it just as a lost one does.
class Tile : public ComponentOf<Tile> {
 public:
  Tile(EventLog* log, unsigned handled) : log_(log), handled_(handled) {}
  // The mask alone decides what a tile reacts to, since it overrides every handler here. "Bar"
  // below leaves out Enter, so no "Bar enter" is expected although OnPointerEnter exists.
  unsigned HandledPointerEvents() const override { return handled_; }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  // The cast drops the fraction so the entry is a plain whole number: x = 550 gives "begin@550".
  void OnBeginDrag(const PointerEvent& e) override { Note("begin@" + std::to_string(int(e.screenPosition.x))); }
  void OnDrag(const PointerEvent& e) override { Note("drag@" + std::to_string(int(e.screenPosition.x))); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }

 private:
  void Note(const std::string& what) { log_->Add(Object()->Name() + " " + what); }
  EventLog* log_;
  unsigned handled_;
};

// Click is left out, so pressing and releasing on the same tile logs no click in the tests that
// use this mask.
constexpr unsigned kTileEvents = PointerEvents::Down | PointerEvents::Up | PointerEvents::Enter | PointerEvents::Exit;

class InputTest : public ::testing::Test {
 protected:
  // A 100 x 100 object centred on the screen point.
  Ref<SceneObject> Place(const std::string& name, Vector2 screen, unsigned handled, Ref<SceneObject> parent = {}) {
    // An empty parent Ref tests false, so a tile lands under "Screen" unless the test names
    // another parent.
    auto object = world.CreateObject(name, parent ? parent : screenRoot);
    // Screen y grows downwards and world y upwards, so screen (100, 100) becomes world (-440,
    // 860).
    object->SetPosition(Camera::Main().ScreenToWorld(Vector3(screen, 0)));
    object->SetSize({100, 100});
    object->AddComponent<Tile>(&log, handled);
    return object;
  }
  Input& input() { return world.GetInput(); }

  EventLog log;
  World world;
  // Must stay below world: members initialise in declaration order, and this one calls into it.
  Ref<SceneObject> screenRoot = world.CreateObject("Screen");
};

TEST_F(InputTest, CameraMapsTheDesignCanvasCentreToTheWorldOrigin) {
  // The mapping is x - 540 and 960 - y, with z passed through. The way back gives -540 + 540 = 0
  // and 960 + 960 = 1920.
  EXPECT_EQ(Camera::Main().ScreenToWorld({540, 960, 7}), Vector3(0, 0, 7));
  EXPECT_EQ(Camera::Main().ScreenToWorld({0, 0, 0}), Vector3(-540, 960, 0));
  EXPECT_EQ(Camera::Main().WorldToScreen({-540, -960, 0}), Vector3(0, 1920, 0));
}

TEST_F(InputTest, ReleaseGoesToThePressedTileAndEntersFollowThePressedPointer) {
  // The tiles span x 50..150, 250..350 and 450..550, so each move below lands squarely on one tile
  // or on none.
  Place("A", {100, 100}, kTileEvents);
  Place("B", {300, 100}, kTileEvents);
  Place("C", {500, 100}, kTileEvents);

  input().PushPointerMove(0, {300, 100});  // hovering without a press: nothing
  input().PushPointerDown(0, {100, 100});
  input().PushPointerMove(0, {300, 100});
  input().PushPointerMove(0, {500, 100});
  input().PushPointerMove(0, {500, 900});  // off every tile
  input().PushPointerUp(0, {500, 900});
  world.Step();
  // Each exit comes before the next enter, and "A up" comes last although the pointer left A three
  // moves earlier.
  EXPECT_THAT(log.Take(), ElementsAre("A enter", "A down", "A exit", "B enter", "B exit", "C enter", "C exit", "A up"));
}

TEST_F(InputTest, TopmostIsTheLaterDrawnAndEventsBubbleToTheNearestHandler) {
  auto button = Place("Button", {540, 960}, PointerEvents::Down | PointerEvents::Up | PointerEvents::Click);
  auto label = world.CreateObject("Label", button);
  label->SetSize({50, 50});
  class Target : public ComponentOf<Target> {
   public:
    // Makes the label hittable without a Tile of its own, so a press on it has to travel up to
    // "Button" to be logged.
    bool IsRaycastTarget() const override { return true; }
  };
  label->AddComponent<Target>();
  Place("Under", {540, 960}, kTileEvents, world.CreateObject("Earlier"));
  world.Step();
  // Drops whatever the setup frame logged, so the next comparison starts empty.
  log.Take();

  // "Earlier" is a later root than "Screen", so it is drawn on top and wins where both overlap.
  input().PushPointerDown(0, {540, 960});
  input().PushPointerUp(0, {540, 960});
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("Under enter", "Under down", "Under up", "Under exit"));

  world.Destroy(world.FindObject("Earlier"));
  // A destroyed object goes at the end of a frame, so this Step clears "Under" out of the way
  // before the button is pressed.
  world.Step();
  input().PushPointerDown(1, {530, 950});
  input().PushPointerUp(1, {530, 950});
  input().PushPointerDown(1, {530, 950});
  // The button spans x 490..590, so 590 is its very edge and still counts as inside. Press and
  // release both resolve to "Button", which is what makes it a click.
  input().PushPointerUp(1, {590, 950});  // released off the label but still on the button
  input().PushPointerDown(1, {530, 950});
  input().PushPointerUp(1, {900, 950});  // released off the button: no click
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("Button down", "Button up", "Button click", "Button down", "Button up",
                                      "Button click", "Button down", "Button up"));
}

TEST_F(InputTest, DragBeginsPastTheThresholdAndCancelsTheClick) {
  const unsigned bar = PointerEvents::Down | PointerEvents::Up | PointerEvents::Click | PointerEvents::AnyDrag;
  Place("Bar", {540, 500}, bar);
  input().PushPointerDown(0, {540, 500});
  input().PushPointerMove(0, {549, 500});  // 9 px: not yet
  input().PushPointerMove(0, {550, 500});  // 10 px: begins
  input().PushPointerMove(0, {700, 500});  // leaves the bar; drags continue
  input().PushPointerUp(0, {700, 500});
  world.Step();
  // The move that crosses the threshold logs both the begin and a first drag at 550. On release
  // the up comes before the end, and no click follows.
  EXPECT_THAT(log.Take(),
              ElementsAre("Bar down", "Bar begin@550", "Bar drag@550", "Bar drag@700", "Bar up", "Bar end"));
  EXPECT_EQ(input().TouchCount(), 0);
}

TEST_F(InputTest, DisabledRaycasterBlocksItsSubtreeButANearerEnabledOneKeepsInput) {
  auto screenRaycaster = screenRoot->AddComponent<InputRaycaster>();
  Place("Tile", {100, 100}, kTileEvents);
  auto popup = world.CreateObject("Popup", screenRoot);
  popup->AddComponent<InputRaycaster>();
  Place("Ok", {300, 100}, kTileEvents, popup);

  // "Tile" has only the screen's raycaster above it and goes silent. "Ok" meets the popup's
  // enabled one first and still receives input.
  screenRaycaster->SetEnabled(false);
  for (Vector2 at : {Vector2{100, 100}, Vector2{300, 100}}) {
    input().PushPointerDown(0, at);
    input().PushPointerUp(0, at);
  }
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("Ok enter", "Ok down", "Ok up", "Ok exit"));

  // The reverse case: the popup's disabled raycaster now blocks "Ok" even though the one further
  // up is enabled.
  popup->GetComponent<InputRaycaster>()->SetEnabled(false);
  screenRaycaster->SetEnabled(true);
  for (Vector2 at : {Vector2{100, 100}, Vector2{300, 100}}) {
    input().PushPointerDown(0, at);
    input().PushPointerUp(0, at);
  }
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("Tile enter", "Tile down", "Tile up", "Tile exit"));
}

TEST_F(InputTest, InactiveOrDisabledReceiversAreSkipped) {
  auto hidden = Place("Hidden", {100, 100}, kTileEvents);
  hidden->SetActive(false);
  auto off = Place("Off", {300, 100}, kTileEvents);
  off->GetComponent<Tile>()->SetEnabled(false);
  auto tmpl = world.CreateTemplate("Template");
  // Larger than the 1080 x 1920 canvas, so both presses would find the template if templates took
  // part in input.
  tmpl->SetSize({2000, 4000});
  tmpl->AddComponent<Tile>(&log, kTileEvents);
  for (Vector2 at : {Vector2{100, 100}, Vector2{300, 100}}) {
    input().PushPointerDown(0, at);
    input().PushPointerUp(0, at);
  }
  world.Step();
  EXPECT_TRUE(log.Take().empty());
}

TEST_F(InputTest, TouchesBackKeyAndMousePositionAreReadableDuringTheFrame) {
  // With no pointer down there is no position at all, rather than a zero one.
  EXPECT_FALSE(input().FirstTouchPosition());
  input().PushPointerDown(3, {10, 20});
  input().PushPointerDown(1, {30, 40});
  input().PushKeyDown(Key::Back);
  world.Step();
  EXPECT_EQ(input().TouchCount(), 2);
  EXPECT_EQ(input().FirstTouchPosition(), Vector2(10, 20)) << "the pointer down longest, not the lowest id";
  // The mouse position follows the latest press, (30, 40), while the first touch stays with
  // pointer 3.
  EXPECT_EQ(input().MousePosition(), Vector3(30, 40, 0));
  EXPECT_TRUE(input().GetKeyDown(Key::Back));

  input().PushPointerUp(3, {10, 20});
  world.Step();
  EXPECT_FALSE(input().GetKeyDown(Key::Back)) << "only in the frame it went down";
  EXPECT_EQ(input().FirstTouchPosition(), Vector2(30, 40));
}

TEST_F(InputTest, AHeldKeyIsDownInEveryFrameUntilItIsReleased) {
  // Unlike PushKeyDown, which reports the key for one frame, a held key is reported again in each
  // frame until the matching false.
  input().PushKeyHeld(Key::Back, true);
  for (int frame = 0; frame < 3; ++frame) {
    world.Step();
    EXPECT_TRUE(input().GetKeyDown(Key::Back)) << "frame " << frame;
  }
  input().PushKeyHeld(Key::Back, false);
  world.Step();
  EXPECT_FALSE(input().GetKeyDown(Key::Back));
  // Down and up within one frame still counts once.
  input().PushKeyHeld(Key::Back, true);
  input().PushKeyHeld(Key::Back, false);
  world.Step();
  EXPECT_TRUE(input().GetKeyDown(Key::Back));
  world.Step();
  EXPECT_FALSE(input().GetKeyDown(Key::Back));
}

TEST_F(InputTest, PressedObjectDestroyedBeforeTheReleaseGetsNothing) {
  auto tile = Place("Tile", {100, 100}, kTileEvents);
  input().PushPointerDown(0, {100, 100});
  world.Step();
  world.Destroy(tile);
  // Lets the destroy finish before the release is pushed. The log is read only once, at the end,
  // so it also shows that destroying a pressed tile sends no exit.
  world.Step();
  input().PushPointerUp(0, {100, 100});
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("Tile enter", "Tile down"));
}

TEST_F(InputTest, SecondPointerPressesItsOwnTile) {
  Place("A", {100, 100}, kTileEvents);
  Place("B", {300, 100}, kTileEvents);
  input().PushPointerDown(0, {100, 100});
  input().PushPointerDown(1, {300, 100});
  // Pointer 0 is released over B without a move. A, which it pressed, gets the up and then the
  // exit, and B gets no second enter.
  input().PushPointerUp(0, {300, 100});
  input().PushPointerUp(1, {300, 100});
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("A enter", "A down", "B enter", "B down", "A up", "A exit", "B up", "B exit"));
}

}  // namespace
