#pragma once
// The demo's always-active controller on the canvas: the back key closes the popup when it is
// open and is otherwise written to the log.

#include "demo/DemoPopup.h"

namespace demo {

class DemoController : public engine::ComponentOf<DemoController> {
 public:
  engine::Ref<DemoPopup> popup;

  void Update() override;
};

}  // namespace demo
