#pragma once
// One letter tile of the demo ring: hands its pointer down, enter and up to the ring.

#include "demo/DemoRing.h"

namespace demo {

class DemoTile : public engine::ComponentOf<DemoTile> {
 public:
  engine::Ref<DemoRing> ring;
  int index = 0;

  unsigned HandledPointerEvents() const override {
    return engine::PointerEvents::Down | engine::PointerEvents::Enter | engine::PointerEvents::Up;
  }
  void OnPointerDown(const engine::PointerEvent&) override {
    if (ring) ring->TilePressed(index);
  }
  void OnPointerEnter(const engine::PointerEvent&) override {
    if (ring) ring->TileEntered(index);
  }
  void OnPointerUp(const engine::PointerEvent&) override {
    if (ring) ring->Released();
  }
};

}  // namespace demo
