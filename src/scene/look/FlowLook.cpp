/*
 * Builds the menus' and popups' visuals from coloured panels parented to the objects passed in,
 * and keeps no state of its own. Parts are added back to front, since later ones cover earlier
 * ones. Decoration gives up its raycast target so presses reach the control, while the clear press
 * panels keep theirs. Whatever has to follow a value or a press is handed to a SwitchLook,
 * SliderLook or PressedLook component on the control. Icon parts are fractions of the requested
 * size, so an icon scales as a whole.
 */
#include "scene/look/FlowLook.h"

#include <algorithm>

#include "scene/look/PressedLook.h"
#include "scene/look/SceneWidgets.h"
#include "scene/look/SliderLook.h"
#include "scene/look/SwitchLook.h"

namespace scene {
namespace {

// A rounded bar turned by degrees, taking no presses.
void Stroke(const engine::Ref<engine::SceneObject>& parent, std::string name, engine::Vector3 position,
            engine::Vector2 size, engine::Color color, float degrees) {
  // The radius is half the width, so the bar runs along y before turning and its ends are half
  // circles. Positive degrees lean its top to the left, negative ones to the right.
  engine::Ref<engine::Image> bar = SceneWidgets::Panel(parent, std::move(name), position, size, color, size.x / 2.0f);
  bar->SetRaycastTarget(false);
  bar->Object()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

// Recolours only the parts the button has; a missing image or label is skipped.
void Paint(const engine::Ref<engine::Button>& button, engine::Color face, engine::Color ink) {
  if (auto image = button->Object()->GetComponent<engine::Image>()) image->SetColor(face);
  if (auto label = SceneWidgets::ButtonLabel(button)) label->SetColor(ink);
}

}  // namespace

engine::Ref<engine::Text> FlowLook::MenuHeader(const engine::Ref<engine::SceneObject>& screen, std::string name) {
  engine::Ref<engine::Text> header =
      SceneWidgets::Label(screen, std::move(name), {0.0f, 800.0f, 0.0f}, {900.0f, 150.0f}, 96.0f);
  header->SetColor(engine::Color::White());
  return header;
}

// Each menu sits on a deep shade of the evening palette, the size of its screen, so its white type reads the same over
// the moving background and over the white cover the return from play puts under the menus.
void FlowLook::MenuBackdrop(const engine::Ref<engine::SceneObject>& screen) {
  // A copy, because the palette colour is opaque and shared. The panel takes the screen's size at
  // the time of the call, and has to be added before the screen's controls to lie beneath them.
  engine::Color shade = palette::kNight;
  shade.a = 0.6f;
  SceneWidgets::Panel(screen, "Backdrop", {}, screen->Size(), shade)->SetRaycastTarget(false);
}

// The check for an existing PressedLook lets a button be styled again without gaining a second
// one; a repeated call just repaints it.
void FlowLook::Primary(const engine::Ref<engine::Button>& button) {
  Paint(button, palette::kAmber, palette::kAmberInk);
  if (!button->Object()->GetComponent<PressedLook>()) button->Object()->AddComponent<PressedLook>();
}

void FlowLook::Secondary(const engine::Ref<engine::Button>& button, bool onPaper) {
  if (onPaper) {
    Paint(button, palette::kSecondaryOnPaper, palette::kPaperInk);
  } else {
    Paint(button, palette::kSecondary, engine::Color::White());
  }
}

// The rim is the parent of the face and the shine, so moving or hiding the returned object takes
// the whole coin along. With diameter 100 the face is 80 across, leaving a rim of 10, and the
// shine is 22 across, 18 left of and above the centre, which keeps it inside the face.
engine::Ref<engine::SceneObject> FlowLook::Coin(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                                engine::Vector3 position, float diameter) {
  engine::Ref<engine::Image> rim =
      SceneWidgets::Panel(parent, std::move(name), position, {diameter, diameter}, palette::kGoldRim, diameter / 2.0f);
  rim->SetRaycastTarget(false);
  engine::Ref<engine::SceneObject> coin(rim->Object());
  const float inner = diameter * 0.8f;
  SceneWidgets::Panel(coin, "Face", {}, {inner, inner}, palette::kGold, inner / 2.0f)->SetRaycastTarget(false);
  const float shine = diameter * 0.22f;
  SceneWidgets::Panel(coin, "Shine", {-diameter * 0.18f, diameter * 0.18f, 0.0f}, {shine, shine},
                      {1.0f, 1.0f, 1.0f, 0.7f}, shine / 2.0f)
      ->SetRaycastTarget(false);
  return coin;
}

// The shackle is a full disc with a smaller disc in the background colour on top, so background
// has to be opaque and match what lies behind the lock, or the hole shows.
engine::Ref<engine::SceneObject> FlowLook::Padlock(const engine::Ref<engine::SceneObject>& parent,
                                                   engine::Vector3 position, float height, engine::Color color,
                                                   engine::Color background) {
  engine::Ref<engine::SceneObject> lock = SceneWidgets::Box(parent, "Padlock", position, {height, height});
  const float width = height * 0.8f;
  const float shackle = height * 0.56f;
  SceneWidgets::Panel(lock, "Shackle", {0.0f, height * 0.18f, 0.0f}, {shackle, shackle}, color, shackle / 2.0f)
      ->SetRaycastTarget(false);
  const float hole = shackle * 0.56f;
  SceneWidgets::Panel(lock, "ShackleHole", {0.0f, height * 0.18f, 0.0f}, {hole, hole}, background, hole / 2.0f)
      ->SetRaycastTarget(false);
  // Added last to hide the lower part of the ring. At height 100 the shackle spans y -10 to 46 and
  // the body -48 to 8, so just the arch stays visible.
  SceneWidgets::Panel(lock, "Body", {0.0f, -height * 0.2f, 0.0f}, {width, height * 0.56f}, color, height * 0.1f)
      ->SetRaycastTarget(false);
  return lock;
}

namespace {

// The pill and knob of a switch on track, and a press area over it of at least a finger's size.
engine::Ref<SwitchLook> DrawSwitch(const engine::Ref<engine::SceneObject>& track, engine::Vector2 size) {
  // The track must already carry an Image, which is used below without a check.
  track->SetSize(size);
  auto image = track->GetComponent<engine::Image>();
  image->SetRoundedRectangle(size.y / 2.0f);
  auto look = track->AddComponent<SwitchLook>();
  look->Track = image;
  look->OnColor = palette::kSwitchOn;
  look->OffColor = palette::kSwitchOff;
  // Leaves a margin of 6 above and below the knob: a 96 high pill gets a knob of 84.
  const float diameter = size.y - 12.0f;
  look->Knob =
      SceneWidgets::Panel(track, "Knob", {}, {diameter, diameter}, engine::Color::White(), diameter / 2.0f)->Object();
  look->Knob->GetComponent<engine::Image>()->SetRaycastTarget(false);
  // Over the track, so a press flips the switch instead of setting the side pressed.
  const engine::Vector2 area{std::max(size.x, kFingerTarget), std::max(size.y, kFingerTarget)};
  // Fully transparent, yet still a raycast target, so it catches presses. For the 170 by 96 pill
  // it measures 170 by 144, reaching 24 beyond the pill above and below.
  engine::Ref<engine::Image> cover = SceneWidgets::Panel(track, "Press", {}, area, {1.0f, 1.0f, 1.0f, 0.0f});
  auto press = cover->Object()->AddComponent<engine::Button>();
  press->OnClick().AddListener(look, &SwitchLook::Flip);
  // The look is not yet tied to a value here; the caller sets its Slider or its Toggle right
  // after.
  return look;
}

}  // namespace

// The slider's own object becomes the track and is resized to size, so it needs an Image of its
// own.
void FlowLook::ShowAsSwitch(const engine::Ref<engine::Slider>& slider, engine::Vector2 size) {
  DrawSwitch(engine::Ref<engine::SceneObject>(slider->Object()), size)->Slider = slider;
}

// The label spans x -420 to 160 and the pill 235 to 405, so they stay 75 apart. The press area is
// 144 high, so rows set closer than that would overlap. Whatever label referred to before the call
// is replaced.
engine::Ref<engine::Toggle> FlowLook::Switch(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                             std::string labelName, float y, engine::Ref<engine::Text>& label) {
  label = SceneWidgets::Label(parent, std::move(labelName), {-130.0f, y, 0.0f}, {580.0f, kFingerTarget}, 48.0f);
  label->SetColor(palette::kPaperInk);
  label->SetAlignment(engine::TextAlignment::MiddleLeft);
  engine::Ref<engine::Image> track =
      SceneWidgets::Panel(parent, std::move(name), {kSwitchX, y, 0.0f}, kSwitchSize, palette::kSwitchOff);
  engine::Ref<engine::SceneObject> object(track->Object());
  auto toggle = object->AddComponent<engine::Toggle>();
  DrawSwitch(object, kSwitchSize)->Toggle = toggle;
  return toggle;
}

// Meant to run once per slider, as each call adds another set of panels and another SliderLook.
// Without knob, the look's Knob stays unset and no press area is made.
void FlowLook::ShowValue(const engine::Ref<engine::Slider>& slider, bool knob) {
  // A slider the player moves gets a press area of a finger's height over its thin track,
  // passing its presses to the slider.
  if (knob) {
    const engine::Vector2 trackSize = slider->Object()->Size();
    SceneWidgets::Panel(engine::Ref<engine::SceneObject>(slider->Object()), "Press", {},
                        {trackSize.x, std::max(trackSize.y, kFingerTarget)}, {1.0f, 1.0f, 1.0f, 0.0f});
  }
  engine::Ref<engine::SceneObject> track(slider->Object());
  const engine::Vector2 size = track->Size();
  if (auto image = track->GetComponent<engine::Image>()) image->SetColor(palette::kSecondaryOnPaper);
  auto look = track->AddComponent<SliderLook>();
  look->Slider = slider;
  // Starts at the full track size with the track's rounding; the look receives it as the part that
  // stands for the value.
  auto fill = SceneWidgets::Panel(track, "Fill", {}, size, palette::kAmber, size.y / 2.0f);
  fill->SetRaycastTarget(false);
  look->Fill = engine::Ref<engine::SceneObject>(fill->Object());
  if (knob) {
    // The knob is taller than the track so it stands out: a track 20 high gets a knob of 32 with a
    // dot of 12.8. Both let presses through to the area beneath.
    const float diameter = size.y * 1.6f;
    auto handle = SceneWidgets::Panel(track, "Knob", {}, {diameter, diameter}, engine::Color::White(), diameter / 2.0f);
    handle->SetRaycastTarget(false);
    SceneWidgets::Panel(engine::Ref<engine::SceneObject>(handle->Object()), "Dot", {}, {diameter * 0.4f, diameter * 0.4f},
                        palette::kAmber, diameter * 0.2f)
        ->SetRaycastTarget(false);
    look->Knob = engine::Ref<engine::SceneObject>(handle->Object());
  }
}

engine::Ref<engine::SceneObject> FlowLook::Check(const engine::Ref<engine::SceneObject>& parent,
                                                 engine::Vector3 position, float size, engine::Color color) {
  engine::Ref<engine::SceneObject> check = SceneWidgets::Box(parent, "Check", position, {size, size});
  // At size 100 the short stroke ends near (-5, -19) and the long one starts near (-13, -22), so
  // their thick ends overlap and close the corner. Changing one offset, length or angle alone
  // opens a gap there.
  const float stroke = size * 0.16f;
  // The short stroke down to the corner, then the long one up to the right.
  Stroke(check, "Short", {-size * 0.2f, -size * 0.04f, 0.0f}, {stroke, size * 0.42f}, color, 45.0f);
  Stroke(check, "Long", {size * 0.1f, size * 0.06f, 0.0f}, {stroke, size * 0.72f}, color, -40.0f);
  return check;
}

engine::Ref<engine::SceneObject> FlowLook::Chevron(const engine::Ref<engine::SceneObject>& parent,
                                                   engine::Vector3 position, float size, engine::Color color) {
  engine::Ref<engine::SceneObject> chevron = SceneWidgets::Box(parent, "Chevron", position, {size, size});
  // At size 100 each bar is 58 long and its centre sits 19 above or below the middle. Turned by 45
  // degrees, both reach x -20 near y 0, which makes the point on the left; swapping the two angles
  // would turn the chevron to the right.
  const engine::Vector2 bar{size * 0.16f, size * 0.58f};
  Stroke(chevron, "Upper", {0.0f, size * 0.19f, 0.0f}, bar, color, -45.0f);
  Stroke(chevron, "Lower", {0.0f, -size * 0.19f, 0.0f}, bar, color, 45.0f);
  return chevron;
}

engine::Ref<engine::SceneObject> FlowLook::Cross(const engine::Ref<engine::SceneObject>& parent,
                                                 engine::Vector3 position, float size, engine::Color color) {
  engine::Ref<engine::SceneObject> cross = SceneWidgets::Box(parent, "Cross", position, {size, size});
  // Both bars share the centre and run the full size before turning. At size 100 each then spans
  // about 75 in x and y, rounded ends included, so the cross stays inside its box.
  const engine::Vector2 bar{size * 0.16f, size};
  Stroke(cross, "Rising", {}, bar, color, 45.0f);
  Stroke(cross, "Falling", {}, bar, color, -45.0f);
  return cross;
}

}  // namespace scene
