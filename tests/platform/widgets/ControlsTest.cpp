// Buttons, toggles and sliders as a player meets them through the input system, and as game
// code drives them: listeners fire on real changes only, never on the quiet setters, and a
// control that is not interactable ignores the player.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace engine {
namespace {

// Screen point of the world point (x, y): the canvas centre is the world origin, y down.
Vector2 Screen(float x, float y) { return {540.0f + x, 960.0f - y}; }

class ControlsTest : public ::testing::Test {
 protected:
  // A 200 x 100 control at the world origin with an image that catches the pointer.
  Ref<SceneObject> MakeControl(const char* name) {
    auto object = world_.CreateObject(name);
    object->SetSize({200, 100});
    object->AddComponent<Image>();
    return object;
  }

  void Tap(Vector2 at) { Press(at, at); }
  void Press(Vector2 down, Vector2 up) {
    world_.GetInput().PushPointerDown(0, down);
    world_.Step();
    world_.GetInput().PushPointerUp(0, up);
    world_.Step();
  }

  World world_;
};

TEST_F(ControlsTest, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
  auto object = MakeControl("Button");
  auto button = object->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().AddListener([&] { ++clicks; });

  Tap(Screen(0, 0));
  EXPECT_EQ(clicks, 1);
  Press(Screen(0, 0), Screen(400, 400));  // slid off before release
  EXPECT_EQ(clicks, 1);
  Tap(Screen(150, 0));  // outside its rectangle
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(false);
  Tap(Screen(0, 0));
  button->Click();
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(true);
  object->SetActive(false);
  button->Click();
  EXPECT_EQ(clicks, 1);
  object->SetActive(true);
  button->Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ButtonUnderALabelStillGetsTheClick) {
  auto object = MakeControl("Button");
  auto button = object->AddComponent<Button>();
  auto label = world_.CreateObject("Label", object);
  label->SetSize({200, 100});
  auto icon = world_.CreateObject("Icon", object);
  icon->SetSize({50, 50});
  icon->AddComponent<Image>();  // an image child catches the press; the click goes up to the button
  int clicks = 0;
  button->OnClick().AddListener([&] { ++clicks; });
  Tap(Screen(0, 0));
  Tap(Screen(80, 0));
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndReportsOnlyRealChanges) {
  auto object = MakeControl("Toggle");
  auto toggle = object->AddComponent<Toggle>();
  std::vector<bool> heard;
  toggle->OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });

  Tap(Screen(0, 0));
  EXPECT_TRUE(toggle->IsOn());
  Tap(Screen(0, 0));
  EXPECT_FALSE(toggle->IsOn());
  toggle->SetIsOn(false);  // no change, no word
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));

  toggle->SetInteractable(false);
  Tap(Screen(0, 0));
  toggle->Click();
  EXPECT_FALSE(toggle->IsOn());
  toggle->SetIsOn(true);  // code may still set it
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(ControlsTest, ToggleListenerMayChangeOtherTogglesReentrantly) {
  // Switching the other one off from inside a change handler, as a one-answer questionnaire does.
  auto first = MakeControl("First")->AddComponent<Toggle>();
  auto second = world_.CreateObject("Second")->AddComponent<Toggle>();
  int calls = 0;
  auto handler = [&](bool) {
    ++calls;
    if (first->IsOn() && second->IsOn()) second->SetIsOn(false);
  };
  first->OnValueChanged().AddListener(handler);
  second->OnValueChanged().AddListener(handler);
  second->SetIsOn(true);
  first->SetIsOn(true);
  EXPECT_TRUE(first->IsOn());
  EXPECT_FALSE(second->IsOn());
  EXPECT_EQ(calls, 3);
}

TEST_F(ControlsTest, SliderClampsAndNotifiesOnlyOnChange) {
  auto slider = world_.CreateObject("Slider")->AddComponent<Slider>();
  std::vector<float> heard;
  slider->OnValueChanged().AddListener([&](float value) { heard.push_back(value); });
  struct Case {
    float set;
    float value;
  };
  for (const Case c : {Case{0.5f, 0.5f}, Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}}) {
    slider->SetValue(c.set);
    EXPECT_EQ(slider->Value(), c.value);
  }
  slider->SetValueWithoutNotify(0.25f);
  EXPECT_EQ(slider->Value(), 0.25f);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f, 0.0f}));

  slider->SetWholeNumbers(true);  // an on/off slider: the 0.25 it held becomes 0
  EXPECT_EQ(slider->Value(), 0.0f);
  slider->SetValue(0.99f);
  EXPECT_EQ(slider->Value(), 1.0f);
  EXPECT_EQ(heard.back(), 1.0f);
}

TEST_F(ControlsTest, SliderFollowsThePointerAlongItsWidth) {
  auto object = MakeControl("Slider");
  object->SetLocalPosition({100, 0, 0});  // spans world x 0 .. 200
  auto slider = object->AddComponent<Slider>();
  std::vector<float> heard;
  slider->OnValueChanged().AddListener([&](float value) { heard.push_back(value); });

  world_.GetInput().PushPointerDown(0, Screen(50, 0));
  world_.Step();
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  for (float x : {60.0f, 150.0f, 400.0f}) {
    world_.GetInput().PushPointerMove(0, Screen(x, 0));
    world_.Step();
  }
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  world_.GetInput().PushPointerUp(0, Screen(400, 0));
  world_.Step();
  EXPECT_FLOAT_EQ(heard.front(), 0.25f);
  EXPECT_FLOAT_EQ(heard.back(), 1.0f);

  slider->SetInteractable(false);
  world_.GetInput().PushPointerDown(0, Screen(10, 0));
  world_.Step();
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

}  // namespace
}  // namespace engine
