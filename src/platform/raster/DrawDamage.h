#pragma once
// Where the picture of one draw list can differ from the picture of the one before it, so a
// window whose target still holds the old picture redraws and sends only those areas. The menu
// background's slow breathing moves a band edge by a row now and then: without this, each such
// row cost a whole frame.

#include "platform/raster/DrawList.h"

#include <SDL2/SDL_rect.h>

#include <optional>
#include <vector>

namespace engine::raster {

class DrawDamage {
 public:
  // Fills areas (inside a target of size) with where after can draw otherwise than before, and
  // returns true; returns false when the whole target is to be drawn: after does not start by
  // painting the whole target, a clear or a clip changed (what they reach is not known here), the
  // lists differ in too many places to match, or the areas would cover most of the target anyway.
  // Equal lists give true with no areas.
  static bool ChangedAreas(const DrawList& before, const DrawList& after, SDL_Point size, std::vector<SDL_Rect>& areas);
  // Every pixel op can touch (anti-aliased edges, caps and turns included), or nothing when that is
  // not known here: clears, clips, and places that are not finite.
  static std::optional<SDL_Rect> Reach(const DrawOp& op);
};

}  // namespace engine::raster
