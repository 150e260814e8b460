#include "scene/look/FlowLook.h"

#include "scene/look/PressedLook.h"
#include "scene/look/SceneWidgets.h"
#include "scene/look/SliderLook.h"

namespace scene {
namespace {

void Paint(const engine::Ref<engine::Button>& button, engine::Color face, engine::Color ink) {
  if (auto image = button->Object()->GetComponent<engine::Image>()) image->SetColor(face);
  if (auto label = SceneWidgets::ButtonLabel(button)) label->SetColor(ink);
}

}  // namespace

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
  SceneWidgets::Panel(lock, "Body", {0.0f, -height * 0.2f, 0.0f}, {width, height * 0.56f}, color, height * 0.1f)
      ->SetRaycastTarget(false);
  return lock;
}

void FlowLook::ShowValue(const engine::Ref<engine::Slider>& slider, bool knob) {
  engine::Ref<engine::SceneObject> track(slider->Object());
  const engine::Vector2 size = track->Size();
  if (auto image = track->GetComponent<engine::Image>()) image->SetColor(palette::kSecondaryOnPaper);
  auto look = track->AddComponent<SliderLook>();
  look->Slider = slider;
  auto fill = SceneWidgets::Panel(track, "Fill", {}, size, palette::kAmber, size.y / 2.0f);
  fill->SetRaycastTarget(false);
  look->Fill = engine::Ref<engine::SceneObject>(fill->Object());
  if (knob) {
    const float diameter = size.y * 1.6f;
    auto handle = SceneWidgets::Panel(track, "Knob", {}, {diameter, diameter}, engine::Color::White(), diameter / 2.0f);
    handle->SetRaycastTarget(false);
    SceneWidgets::Panel(engine::Ref<engine::SceneObject>(handle->Object()), "Dot", {}, {diameter * 0.4f, diameter * 0.4f},
                        palette::kAmber, diameter * 0.2f)
        ->SetRaycastTarget(false);
    look->Knob = engine::Ref<engine::SceneObject>(handle->Object());
  }
}

engine::Ref<engine::Text> FlowLook::Check(const engine::Ref<engine::SceneObject>& parent, engine::Vector3 position,
                                          float size, engine::Color color) {
  engine::Ref<engine::Text> check = SceneWidgets::Label(parent, "Check", position, {size, size}, size * 0.8f, "✓");
  check->SetColor(color);
  return check;
}

}  // namespace scene
