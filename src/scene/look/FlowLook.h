#pragma once
// The look of the menus and popups: the evening palette, amber primary and soft secondary
// buttons, paper cards, and the small icons drawn from shapes (coin, padlock, check).

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace scene {

namespace palette {
inline constexpr engine::Color kNight{0.118f, 0.290f, 0.353f, 1.0f};     // #1E4A5A
inline constexpr engine::Color kTeal{0.184f, 0.498f, 0.482f, 1.0f};      // #2F7F7B
inline constexpr engine::Color kAmber{1.0f, 0.702f, 0.251f, 1.0f};       // #FFB340
inline constexpr engine::Color kAmberInk{0.227f, 0.165f, 0.063f, 1.0f};  // #3A2A10
inline constexpr engine::Color kGreen{0.263f, 0.710f, 0.506f, 1.0f};     // #43B581
inline constexpr engine::Color kPaper{1.0f, 0.980f, 0.941f, 1.0f};       // #FFFAF0
inline constexpr engine::Color kPaperRim{0.910f, 0.863f, 0.776f, 1.0f};  // #E8DCC6
inline constexpr engine::Color kPaperInk{0.165f, 0.165f, 0.165f, 1.0f};  // #2A2A2A
inline constexpr engine::Color kSecondary{1.0f, 1.0f, 1.0f, 0.18f};
inline constexpr engine::Color kSecondaryOnPaper{0.937f, 0.902f, 0.839f, 1.0f};  // #EFE6D6
inline constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr engine::Color kGold{0.965f, 0.765f, 0.263f, 1.0f};  // #F6C343
inline constexpr engine::Color kGoldRim{0.784f, 0.565f, 0.165f, 1.0f};  // #C8902A
// Switch tracks: deep enough against the paper card to read as a control, on or off (3 : 1 or more).
inline constexpr engine::Color kSwitchOn{0.722f, 0.431f, 0.0f, 1.0f};    // #B86E00
inline constexpr engine::Color kSwitchOff{0.490f, 0.514f, 0.529f, 1.0f};  // #7D8387
inline constexpr engine::Color kLockedInk{0.133f, 0.188f, 0.235f, 0.45f};
}  // namespace palette

// The least a control a finger presses measures across, in design pixels (48 dp on a 360 dp phone).
inline constexpr float kFingerTarget = 144.0f;
// A switch's pill, and where a switch row puts it on a popup card.
inline constexpr engine::Vector2 kSwitchSize{170.0f, 96.0f};
inline constexpr float kSwitchX = 320.0f;

class FlowLook {
 public:
  // A menu's title label at the top of screen.
  static engine::Ref<engine::Text> MenuHeader(const engine::Ref<engine::SceneObject>& screen, std::string name);
  // The deep shade every menu sits on, so its white type reads over any background.
  static void MenuBackdrop(const engine::Ref<engine::SceneObject>& screen);
  // Amber face with dark ink.
  static void Primary(const engine::Ref<engine::Button>& button);
  // A quieter face: translucent white with white ink over the background, or a light tint of
  // the paper with dark ink on a card.
  static void Secondary(const engine::Ref<engine::Button>& button, bool onPaper);
  // A gold coin with its rim and a shine, diameter across.
  static engine::Ref<engine::SceneObject> Coin(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                               engine::Vector3 position, float diameter);
  // A padlock of that height in colour, drawn from a shackle and a body.
  static engine::Ref<engine::SceneObject> Padlock(const engine::Ref<engine::SceneObject>& parent,
                                                  engine::Vector3 position, float height, engine::Color color,
                                                  engine::Color background);
  // Makes an on/off slider a switch of that size: a pill with a sliding knob, amber when on,
  // flipped by a press anywhere on it.
  static void ShowAsSwitch(const engine::Ref<engine::Slider>& slider, engine::Vector2 size);
  // A labelled switch row at y: the body-text label named labelName on the left, the switch named
  // name (a toggle) on the right; label is set to the row's label.
  static engine::Ref<engine::Toggle> Switch(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                            std::string labelName, float y, engine::Ref<engine::Text>& label);
  // Makes a slider show its value: an amber fill, and a knob when the player moves it.
  static void ShowValue(const engine::Ref<engine::Slider>& slider, bool knob);
  // A check mark of that size, drawn as two rounded strokes (no font has to hold the glyph).
  static engine::Ref<engine::SceneObject> Check(const engine::Ref<engine::SceneObject>& parent,
                                                engine::Vector3 position, float size, engine::Color color);
  // A chevron pointing left, two rounded strokes, for back buttons.
  static engine::Ref<engine::SceneObject> Chevron(const engine::Ref<engine::SceneObject>& parent,
                                                  engine::Vector3 position, float size, engine::Color color);
  // A cross of that size, two rounded strokes, for close buttons.
  static engine::Ref<engine::SceneObject> Cross(const engine::Ref<engine::SceneObject>& parent,
                                                engine::Vector3 position, float size, engine::Color color);
};

}  // namespace scene
