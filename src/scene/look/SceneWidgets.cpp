/*
 * Builds widgets in layers: Box makes the child object, Panel and Label add an image or a text to
 * such a box, and the button, slider and toggle makers put their control on a panel's object. The
 * control and its face therefore share one object, and a caption is a child of it. What comes back
 * is a reference to the component, from which callers reach the object.
 */
#include "scene/look/SceneWidgets.h"

#include "scene/look/BodyFontLook.h"

namespace scene {

engine::Ref<engine::SceneObject> SceneWidgets::Box(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                                   engine::Vector3 position, engine::Vector2 size) {
  engine::Ref<engine::SceneObject> box = parent->CreateChild(std::move(name));
  box->SetLocalPosition(position);
  box->SetSize(size);
  return box;
}

engine::Ref<engine::Image> SceneWidgets::Panel(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                               engine::Vector3 position, engine::Vector2 size, engine::Color color,
                                               float radius) {
  engine::Ref<engine::Image> image = Box(parent, std::move(name), position, size)->AddComponent<engine::Image>();
  image->SetColor(color);
  // At radius 0 the image keeps the shape it was created with.
  if (radius > 0.0f) image->SetRoundedRectangle(radius);
  return image;
}

// Sets the shared ink, font and centring as defaults; callers change them on the returned label,
// as LabelledButton does with its white text.
engine::Ref<engine::Text> SceneWidgets::Label(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                              engine::Vector3 position, engine::Vector2 size, float fontSize,
                                              std::string text) {
  engine::Ref<engine::Text> label = Box(parent, std::move(name), position, size)->AddComponent<engine::Text>();
  label->SetFontSize(fontSize);
  label->SetColor(look::kInk);
  label->SetAlignment(engine::TextAlignment::MiddleCenter);
  label->SetFont(look::kEnglishFont);
  label->SetText(std::move(text));
  return label;
}

engine::Ref<engine::Button> SceneWidgets::LabelledButton(const engine::Ref<engine::SceneObject>& parent,
                                                         std::string name, engine::Vector3 position,
                                                         engine::Vector2 size) {
  engine::Ref<engine::Image> face = Panel(parent, std::move(name), position, size, look::kAccent, 40.0f);
  engine::Ref<engine::Button> button = face->Object()->AddComponent<engine::Button>();
  // The caption starts empty and fills the whole face, so its text centres on the button.
  // ButtonLabel looks the child up by this name, so the two must change together.
  engine::Ref<engine::Text> label = Label(engine::Ref<engine::SceneObject>(face->Object()), "Label", {}, size, 56.0f);
  label->SetColor(engine::Color::White());
  return button;
}

// Needs a factor other than zero, and the label's size and font size already set, since it
// rescales what is there. With factor 2, a box 200 wide at scale 1 and font size 56 becomes 100
// wide at scale 2 with font size 28, which looks the same; setting 56 afterwards reads as 112.
// Calls add up: a second one scales the label again.
void SceneWidgets::ScaleLabel(const engine::Ref<engine::Text>& label, float factor) {
  engine::SceneObject& object = *label->Object();
  object.SetLocalScale(object.LocalScale() * factor);
  object.SetSize(object.Size() / factor);
  label->SetFontSize(label->FontSize() / factor);
}

// Sets the plain face at once and hands both faces to a BodyFontLook on the label's object. Each
// call adds another such component, so call it once per label.
void SceneWidgets::MakeBody(const engine::Ref<engine::Text>& label) {
  label->SetFont(look::kBodyFont);
  auto body = label->Object()->AddComponent<BodyFontLook>();
  body->Label = label;
  body->DisplayFont = look::kEnglishFont;
  body->BodyFont = look::kBodyFont;
}

// Gives an empty reference when the button has no child of that name, so check the result for
// buttons built in another way.
engine::Ref<engine::Text> SceneWidgets::ButtonLabel(const engine::Ref<engine::Button>& button) {
  engine::Ref<engine::SceneObject> label = button->Object()->FindChild("Label");
  return label ? label->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
}

engine::Ref<engine::Slider> SceneWidgets::MakeSlider(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                                     engine::Vector3 position, bool wholeNumbers) {
  // The track is the only object made here; the slider component sits on it.
  engine::Ref<engine::Image> track = Panel(parent, std::move(name), position, {600.0f, 60.0f}, look::kMuted, 30.0f);
  engine::Ref<engine::Slider> slider = track->Object()->AddComponent<engine::Slider>();
  slider->SetWholeNumbers(wholeNumbers);
  return slider;
}

engine::Ref<engine::Toggle> SceneWidgets::LabelledToggle(const engine::Ref<engine::SceneObject>& parent,
                                                         std::string name, engine::Vector3 position) {
  engine::Ref<engine::Image> face = Panel(parent, std::move(name), position, {700.0f, 144.0f}, look::kMuted, 30.0f);
  engine::Ref<engine::Toggle> toggle = face->Object()->AddComponent<engine::Toggle>();
  // The caption's box repeats the face's size, so change both together to keep the text centred
  // within the face.
  Label(engine::Ref<engine::SceneObject>(face->Object()), "Label", {}, {700.0f, 144.0f}, 48.0f);
  return toggle;
}

}  // namespace scene
