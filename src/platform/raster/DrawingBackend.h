#pragma once
// What carries out a frame's draw list on a target: the software canvas or an SDL renderer.

#include "platform/raster/DrawList.h"

namespace engine::raster {

class DrawingBackend {
 public:
  virtual ~DrawingBackend() = default;
  // Draws every operation of list in order.
  virtual void Run(const DrawList& list) = 0;
  // Draws list only inside area, leaving the rest of the target as it is; a back end that
  // cannot draws it all.
  virtual void RunWithin(const DrawList& list, SDL_Rect area) {
    (void)area;
    Run(list);
  }
  // Whether RunWithin keeps what lies outside the area (the target holds its picture between
  // frames); a renderer's back buffer does not.
  virtual bool DrawsWithin() const { return false; }
  // The target's size in pixels.
  virtual SDL_Point Size() const = 0;
};

}  // namespace engine::raster
