#pragma once
// One frame as a list of drawing operations in target pixels, the way the painter resolved
// them: boxes snapped to whole pixels and clipped, text split into lines with their places,
// lines as target points. Two equal lists draw the same picture, which is how a window knows a
// frame changed nothing on screen and need not be drawn or presented.

#include "platform/raster/PolylinePath.h"

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include <string>
#include <vector>

namespace engine::raster {

struct DrawOp {
  enum class Kind { Clear, Box, TurnedBox, Text, Sprite, Line, Clip };
  Kind kind = Kind::Clear;
  SDL_Color color{0, 0, 0, 0};  // fill, text colour or sprite tint
  SDL_Rect rect{0, 0, 0, 0};    // Box: whole target pixels; Clip: where later operations may draw
  int radius = 0;               // Box: corner radius in whole pixels
  SDL_FRect area{0, 0, 0, 0};   // TurnedBox, Sprite: the unturned box; Text: the line's extent (its top left,
                                // measured width and the font's height), the size of its glyph bitmap
  float degrees = 0.0f;         // clockwise turn about pivot (relative to area's top left)
  SDL_FPoint pivot{0, 0};
  float cornerRadius = 0.0f;    // TurnedBox
  int pixelSize = 0;            // Text
  std::string text;             // Text: the line; Sprite: the sprite name
  std::string font;             // Text
  std::vector<SDL_FPoint> points;  // Line
  PolylineStyle line;              // Line: widths in target pixels

  friend bool operator==(const DrawOp& a, const DrawOp& b);
};

using DrawList = std::vector<DrawOp>;

}  // namespace engine::raster
