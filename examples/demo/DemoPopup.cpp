/*
 * Runs the popup's show and hide animations through one tween handle and a closing flag, each call
 * stopping the previous tween before starting its own.
 */
#include "demo/DemoPopup.h"

#include "platform/tween/Tweens.h"

namespace demo {

void DemoPopup::Open() {
  animation_.Kill();
  closing_ = false;
  Object()->SetActive(true);
  // Without a panel there is nothing to animate, and the popup is simply shown.
  if (!panel) return;
  panel->SetLocalScale(engine::Vector3(0.0f, 0.0f, 1.0f));
  animation_ = engine::tween::Scale(panel, engine::Vector3::One(), kOpenSeconds);
}

void DemoPopup::Close() {
  // A hidden popup or one already closing is left alone, so repeated calls do not restart the
  // animation.
  if (!Object()->ActiveSelf() || closing_) return;
  animation_.Kill();
  closing_ = true;
  if (!panel) {
    Object()->SetActive(false);
    return;
  }
  // The callback runs later, so it tests this reference before it touches any member or the
  // object.
  engine::Ref<engine::SceneObject> self(Object());
  animation_ = engine::tween::Scale(panel, engine::Vector3(0.0f, 0.0f, 1.0f), kCloseSeconds).OnComplete([this, self] {
    if (!self) return;
    closing_ = false;
    self->SetActive(false);
  });
}

bool DemoPopup::IsOpen() const { return Object() && Object()->ActiveSelf() && !closing_; }

}  // namespace demo
