#pragma once
// The feel of pressing a primary button: while a finger holds it down over the button, its face
// is 8 % darker and the button 0.95 of its size; sliding off lets it go back, sliding on again
// presses it again, and lifting the finger restores it. What the press does is the Button's job.

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"

namespace scene {

class PressedLook : public engine::ComponentOf<PressedLook> {
 public:
  unsigned HandledPointerEvents() const override {
    return engine::PointerEvents::Down | engine::PointerEvents::Up | engine::PointerEvents::Enter |
           engine::PointerEvents::Exit;
  }
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnDisable() override { Release(); }

  bool Shown() const { return shown_; }

 private:
  void Show();
  void Release();

  bool held_ = false;   // a pointer went down on the button and is not up yet
  bool shown_ = false;  // the pressed look is on
  engine::Color face_;  // the look to go back to
  engine::Vector3 scale_;
};

}  // namespace scene
