/*
 * Drives a world through text commands and checks the JSON answers together with what the scene's
 * objects received. The fixture registers the commands on a driver bound to one world; frames pass
 * when a command runs them, at 60 per simulated second, so frame numbers and times can be compared
 * exactly. Recorder notes the pointer events it gets, and the tests read its entries after the
 * command has returned. Screen coordinates start at the top left of a 1080 x 1920 canvas with y
 * downwards, while world coordinates start at its centre with y upwards.
 */
#include "platform/headless/SceneCommands.h"

#include "platform/base/Log.h"
#include "platform/core/ComponentOf.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine::headless {
namespace {

using nlohmann::json;

// Records every pointer event with the frame it arrived in.
class Recorder : public ComponentOf<Recorder> {
 public:
  struct Entry {
    std::string what;
    std::int64_t frame;
    Vector2 at;
  };
  std::vector<Entry> entries;

  unsigned HandledPointerEvents() const override {
    return PointerEvents::Down | PointerEvents::Up | PointerEvents::AnyDrag;
  }
  void OnPointerDown(const PointerEvent& e) override { Add("down", e); }
  void OnPointerUp(const PointerEvent& e) override { Add("up", e); }
  void OnBeginDrag(const PointerEvent& e) override { Add("begin", e); }
  void OnDrag(const PointerEvent& e) override { Add("drag", e); }
  void OnEndDrag(const PointerEvent& e) override { Add("end", e); }

 private:
  void Add(const char* what, const PointerEvent& e) {
    entries.push_back({what, Object()->GetWorld().GetClock().FrameCount(), e.screenPosition});
  }
};

// Update compares for equality, so the quit is asked for in one frame only, and atFrame has to be
// set before that frame runs.
class Quitter : public ComponentOf<Quitter> {
 public:
  std::int64_t atFrame = 0;
  void Update() override {
    if (Object()->GetWorld().GetClock().FrameCount() == atFrame) Object()->GetWorld().GetApplication().Quit();
  }
};

class SceneCommandsTest : public testing::Test {
 protected:
  LogCapture quiet;
  // The driver's commands work on world, so world is declared first and outlives the driver.
  World world;
  Driver driver;
  std::vector<std::string> shots;

  void SetUp() override {
    // The hook stands in for a real writer: it records the file name, and the text it returns for
    // bad.png becomes that command's error.
    SceneCommands::Register(driver, world, [this](const std::string& file) -> std::string {
      shots.push_back(file);
      return file == "bad.png" ? "cannot write bad.png" : "";
    });
  }
  json Run(const std::string& line) { return json::parse(driver.Execute(line)); }
  // A box of size w x h at world (x, y) under parent, with a recorder.
  Ref<Recorder> Box(const std::string& name, float x, float y, float w, float h, Ref<SceneObject> parent = {}) {
    auto object = world.CreateObject(name, parent);
    // With a parent these are local: x 10 under a panel at 100 with scale 2 is world x 120.
    object->SetLocalPosition(Vector3(x, y, 0));
    object->SetSize(Vector2(w, h));
    return object->AddComponent<Recorder>();
  }
};

TEST(FrameStepper, SecondsRoundUpToWholeFramesWithoutFloatingNoise) {
  // The allowance for rounding noise must stay tiny: 1e-9 seconds is 6e-8 of a frame and still
  // costs a whole one. 0.0167 seconds is 1.002 frames and takes 2, while zero and negative times
  // take none.
  const std::vector<std::pair<double, std::int64_t>> cases{
      {0.0, 0}, {-1.0, 0}, {1e-9, 1}, {0.01, 1}, {1.0 / 60.0, 1}, {0.1, 6}, {0.5, 30}, {0.3, 18}, {1.0, 60},
      {2.35, 141}, {0.0167, 2}};
  for (const auto& [seconds, frames] : cases) EXPECT_EQ(FrameStepper::FramesFor(seconds), frames) << seconds;
}

TEST_F(SceneCommandsTest, FramesAndAdvanceAreTheOnlyClockAndAnswerTheExactTime) {
  EXPECT_EQ(driver.Execute("frames 90"), R"({"ok":true,"time":1.5})");
  EXPECT_EQ(driver.Execute("advance 0.25"), R"({"ok":true,"time":1.75})");  // 15 frames
  EXPECT_EQ(Run("state")["frame"], 105);
  // Listing objects is a query and runs no frame, so the count stays at 90 + 15 = 105.
  EXPECT_EQ(Run("objects")["ok"], true);
  EXPECT_EQ(Run("state")["frame"], 105);
}

TEST_F(SceneCommandsTest, TapPressesOnTheCentreAndReleasesOneFrameLater) {
  auto parent = world.CreateObject("Panel");
  parent->SetLocalPosition(Vector3(100, -200, 0));
  parent->SetLocalScale(Vector3(2, 2, 1));
  auto button = Box("Button", 10, 0, 50, 20, parent);  // world (120, -200): screen (660, 1160), 100 x 40
  EXPECT_EQ(driver.Execute("tap Button"), R"({"ok":true})");
  ASSERT_EQ(button->entries.size(), 2u);
  EXPECT_EQ(button->entries[0].what, "down");
  EXPECT_EQ(button->entries[0].frame, 1);
  EXPECT_EQ(button->entries[0].at, Vector2(660, 1160));
  EXPECT_EQ(button->entries[1].what, "up");
  EXPECT_EQ(button->entries[1].frame, 2);
  // Panel is listed before its child, hence index 1. The reported x and y are the top-left corner:
  // 660 - 50 = 610 and 1160 - 20 = 1140.
  const json objects = Run("objects")["objects"];
  EXPECT_EQ(objects[1], (json{{"name", "Button"}, {"path", "Panel/Button"}, {"x", 610.0}, {"y", 1140.0},
                              {"w", 100.0}, {"h", 40.0}}));
}

TEST_F(SceneCommandsTest, PointerCommandsTakeCoordinatesOrAnObjectsCentre) {
  auto target = Box("Target", -540 + 100, 960 - 50, 40, 40);  // screen centre (100, 50)
  EXPECT_EQ(Run("down @Target")["time"], 1.0 / 60.0);
  // This single move of 200 pixels passes the drag threshold, so it yields both begin and drag. On
  // release, up comes before end.
  Run("move 300 50");
  Run("up 300 50");
  std::vector<std::string> seen;
  for (const auto& e : target->entries) seen.push_back(e.what);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
  EXPECT_EQ(target->entries.front().at, Vector2(100, 50));
  EXPECT_EQ(target->entries[3].at, Vector2(300, 50));  // the up goes to the pressed object wherever it lands
}

TEST_F(SceneCommandsTest, DragMovesInTenFramesToTheOffsetThenReleases) {
  auto handle = Box("Handle", 0, 0, 100, 100);
  EXPECT_EQ(driver.Execute("drag Handle 200 -100"), R"({"ok":true})");
  EXPECT_EQ(world.GetClock().FrameCount(), 11);
  ASSERT_FALSE(handle->entries.empty());
  EXPECT_EQ(handle->entries.front().what, "down");
  EXPECT_EQ(handle->entries.front().at, Vector2(540, 960));
  EXPECT_EQ(handle->entries.back().what, "end");
  // Screen y grows downwards, so an offset of -100 leads from 960 to 860.
  EXPECT_EQ(handle->entries.back().at, Vector2(740, 860));
  EXPECT_EQ(handle->entries.back().frame, 11);
  int drags = 0;
  for (const auto& e : handle->entries) drags += e.what == "drag";
  EXPECT_GE(drags, 9);  // every move past the threshold
}

TEST_F(SceneCommandsTest, ObjectsSkipInactiveUnnamedAndTemplateObjects) {
  Box("Shown", 0, 0, 10, 10);
  auto hidden = world.CreateObject("Hidden");
  // Child is active itself and is left out because its parent is not.
  world.CreateObject("Child", hidden);
  hidden->SetActive(false);
  world.CreateObject("");
  world.CreateTemplate("Template");
  const json objects = Run("objects")["objects"];
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]["name"], "Shown");
}

TEST_F(SceneCommandsTest, SetChangesTogglesAndSlidersAsAPlayerWould) {
  auto toggleObject = world.CreateObject("Music");
  auto toggle = toggleObject->AddComponent<Toggle>();
  std::vector<bool> heard;
  toggle->OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });
  auto sliderObject = world.CreateObject("Volume");
  auto slider = sliderObject->AddComponent<Slider>();
  std::vector<float> values;
  slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });

  EXPECT_EQ(Run("set Music 1")["ok"], true);
  EXPECT_EQ(Run("set Volume 0.75")["ok"], true);
  EXPECT_EQ(heard, (std::vector<bool>{true}));
  // 0.75 is exact in binary, so comparing floats for equality holds. Each accepted command is
  // heard once.
  EXPECT_EQ(values, (std::vector<float>{0.75f}));
  for (const char* bad : {"set Music 0.5", "set Music yes", "set Volume -0.1", "set Volume", "set Nobody 1"}) {
    EXPECT_EQ(Run(bad)["ok"], false) << bad;
  }
  toggle->SetInteractable(false);
  EXPECT_EQ(Run("set Music 0")["ok"], false);  // a player could not change it either
  EXPECT_TRUE(toggle->IsOn());
  world.CreateObject("Plain");
  EXPECT_EQ(Run("set Plain 1")["error"], "Plain has no slider or toggle");
}

TEST_F(SceneCommandsTest, BackIsHeldForExactlyOneFrame) {
  bool seenBack = false;
  std::int64_t frameOfBack = -1;
  // The system polls inside the frame, since the key-down state is gone by the next one. It holds
  // references to locals of this test, so the world must not step after the body ends.
  world.AddSystem([&] {
    if (world.GetInput().GetKeyDown(Key::Back)) {
      seenBack = true;
      frameOfBack = world.GetClock().FrameCount();
    }
  });
  Run("frames 3");
  EXPECT_EQ(driver.Execute("back"), R"({"ok":true})");
  EXPECT_TRUE(seenBack);
  EXPECT_EQ(frameOfBack, 4);
  seenBack = false;
  Run("frames 1");
  EXPECT_FALSE(seenBack);
}

TEST_F(SceneCommandsTest, AQuitFromTheGameStopsTheRunAfterThatAnswer) {
  world.CreateObject("Quit")->AddComponent<Quitter>()->atFrame = 5;
  EXPECT_EQ(Run("frames 100")["time"], 5.0 / 60.0);  // no frame runs after the quit
  EXPECT_TRUE(driver.Stopped());
}

TEST_F(SceneCommandsTest, ScreenshotGoesThroughTheHookAndReportsItsFailure) {
  EXPECT_EQ(driver.Execute("screenshot shots/first frame.png"), R"({"ok":true,"file":"shots/first frame.png"})");
  EXPECT_EQ(Run("screenshot bad.png"), (json{{"ok", false}, {"error", "cannot write bad.png"}}));
  EXPECT_EQ(shots, (std::vector<std::string>{"shots/first frame.png", "bad.png"}));

  // With no hook given, the screenshot command still answers, with ok false.
  Driver bare;
  SceneCommands::Register(bare, world, {});
  EXPECT_EQ(json::parse(bare.Execute("screenshot x.png"))["ok"], false);
}

}  // namespace
}  // namespace engine::headless
