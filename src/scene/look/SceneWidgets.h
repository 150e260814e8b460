#pragma once
// Small makers of the scene's recurring pieces (panels, labels, buttons, sliders, toggles), so
// the screen builders read as a list of what is where. Positions and sizes are local units of
// the design canvas.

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

// The look shared by every screen.
namespace look {
inline constexpr engine::Color kPanel{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kInk{0.16f, 0.18f, 0.26f, 1.0f};
inline constexpr engine::Color kAccent{0.32f, 0.56f, 0.92f, 1.0f};
inline constexpr engine::Color kMuted{0.72f, 0.74f, 0.80f, 1.0f};
inline constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr const char* kEnglishFont = "Comfortaa-Bold";
// Comfortaa's Cyrillic lower case is too playful for definitions; Inter reads plainly.
inline constexpr const char* kRussianFont = "Inter-SemiBold";
// Definitions, tutorial texts and popup text read in the plain face in both builds.
inline constexpr const char* kBodyFont = "Inter-SemiBold";
}  // namespace look

class SceneWidgets {
 public:
  // An empty child at a local position with a rectangle of that size.
  static engine::Ref<engine::SceneObject> Box(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                              engine::Vector3 position, engine::Vector2 size);
  // A child filled with a colour, rounded when radius is above 0.
  static engine::Ref<engine::Image> Panel(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                          engine::Vector3 position, engine::Vector2 size, engine::Color color,
                                          float radius = 0.0f);
  // A centred label (texts of the static labels come from the language manager).
  static engine::Ref<engine::Text> Label(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                         engine::Vector3 position, engine::Vector2 size, float fontSize,
                                         std::string text = {});
  // A rounded button with a label child named "Label".
  static engine::Ref<engine::Button> LabelledButton(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                                    engine::Vector3 position, engine::Vector2 size);
  // Scales a label's object by factor and shrinks its box by as much, so the box stays where it
  // was on screen while every font size set on the label later reads factor times larger: for
  // labels whose font sizes are given in units of another scale.
  static void ScaleLabel(const engine::Ref<engine::Text>& label, float factor);
  // Makes label body text: the plain face, kept whatever face the language manager puts on it.
  static void MakeBody(const engine::Ref<engine::Text>& label);
  // The label of a button made by LabelledButton.
  static engine::Ref<engine::Text> ButtonLabel(const engine::Ref<engine::Button>& button);
  // A horizontal 0..1 slider; whole numbers make it an on/off slider.
  static engine::Ref<engine::Slider> MakeSlider(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                                engine::Vector3 position, bool wholeNumbers);
  // A toggle with a label child named "Label".
  static engine::Ref<engine::Toggle> LabelledToggle(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                                    engine::Vector3 position);
};

}  // namespace scene
