#pragma once
// The demo popup: opening shows it and grows its panel from nothing; closing shrinks the panel
// and hides the popup when the animation ends. Asking again mid-animation turns it round.

#include "platform/core/ComponentOf.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace demo {

class DemoPopup : public engine::ComponentOf<DemoPopup> {
 public:
  static constexpr float kOpenSeconds = 0.3f;
  static constexpr float kCloseSeconds = 0.2f;

  engine::Ref<engine::SceneObject> panel;

  // Shows the popup with its opening animation.
  void Open();
  // Plays the closing animation, then hides the popup.
  void Close();
  // Shown and not closing.
  bool IsOpen() const;

 private:
  engine::Tween animation_;
  bool closing_ = false;
};

}  // namespace demo
