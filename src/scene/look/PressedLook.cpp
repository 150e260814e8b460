/*
 * Switches a button's pressed look on and off from pointer events. held_ outlives sliding off the
 * button, so coming back can press it again, while shown_ tells whether scale_ and face_ hold a
 * look to restore.
 */
#include "scene/look/PressedLook.h"

#include "platform/core/SceneObject.h"
#include "platform/widgets/Image.h"

namespace scene {
namespace {

constexpr float kDarker = 0.92f;
constexpr float kSmaller = 0.95f;

}  // namespace

void PressedLook::OnPointerDown(const engine::PointerEvent&) {
  held_ = true;
  Show();
}

void PressedLook::OnPointerUp(const engine::PointerEvent&) {
  held_ = false;
  Release();
}

void PressedLook::OnPointerEnter(const engine::PointerEvent&) {
  // A pointer that slides in without a press begun here changes nothing.
  if (held_) Show();
}

void PressedLook::OnPointerExit(const engine::PointerEvent&) { Release(); }

void PressedLook::Show() {
  // A second pass would save the shrunken, darkened look as the one to go back to, and shrink it
  // again to 0.95 * 0.95 = 0.9025.
  if (shown_) return;
  engine::SceneObject* button = Object();
  auto face = button->GetComponent<engine::Image>();
  // Taken at each press, so a button painted anew since (locked, solved…) comes back as it is now.
  scale_ = button->LocalScale();
  button->SetLocalScale(scale_ * kSmaller);
  if (face) {
    face_ = face->GetColor();
    face->SetColor({face_.r * kDarker, face_.g * kDarker, face_.b * kDarker, face_.a});
  }
  shown_ = true;
}

void PressedLook::Release() {
  if (!shown_) return;
  engine::SceneObject* button = Object();
  button->SetLocalScale(scale_);
  if (auto face = button->GetComponent<engine::Image>()) face->SetColor(face_);
  shown_ = false;
}

}  // namespace scene
