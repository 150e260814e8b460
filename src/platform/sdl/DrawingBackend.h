#pragma once
// What carries out a frame's draw list on a target: the software canvas or an SDL renderer.

#include "platform/sdl/DrawList.h"

namespace engine::sdl {

class DrawingBackend {
 public:
  virtual ~DrawingBackend() = default;
  // Draws every operation of list in order.
  virtual void Run(const DrawList& list) = 0;
  // The target's size in pixels.
  virtual SDL_Point Size() const = 0;
};

}  // namespace engine::sdl
