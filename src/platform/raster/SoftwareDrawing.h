#pragma once
// Carries out draw lists on a surface with the pixel canvas: boxes as solid fills with cached
// anti-aliased disc quarters for their corners (a disc is a box all corner), turned boxes and
// sprites as cached bitmaps sampled through the turn, text as pre-coloured bitmaps, lines as
// anti-aliased segments blended as one shape. Shape bitmaps are made once per size and colour,
// within a byte budget.

#include "platform/raster/BitmapCache.h"
#include "platform/raster/DrawingBackend.h"
#include "platform/raster/PixelCanvas.h"
#include "platform/raster/TextBitmapCache.h"

#include <string>
#include <vector>

namespace engine::raster {

class SoftwareDrawing : public DrawingBackend {
 public:
  static constexpr std::size_t kShapeBudget = 24u << 20;

  SoftwareDrawing(SDL_Surface* surface, TextBitmapCache& text, std::string spriteFolder);

  void Run(const DrawList& list) override;
  void RunWithin(const DrawList& list, SDL_Rect area) override;
  bool DrawsWithin() const override { return true; }
  SDL_Point Size() const override { return SDL_Point{canvas_.Width(), canvas_.Height()}; }
  // Draws on another surface from now on (a window surface after a resize).
  void Retarget(SDL_Surface* surface) { canvas_ = PixelCanvas(surface); }
  const BitmapCache& Shapes() const { return shapes_; }

 private:
  void Box(SDL_Rect rect, int radius, SDL_Color color, std::size_t index);
  // Fills rect except where an opaque box drawn after operation index will cover it anyway.
  void FillVisible(SDL_Rect rect, SDL_Color color, std::size_t index);
  bool Hidden(SDL_Rect rect, std::size_t index) const;
  void TurnedBox(SDL_FRect area, float degrees, float radius, SDL_Color color);
  void Text(const DrawOp& op);
  void Sprite(const DrawOp& op);
  void Line(const DrawOp& op);
  std::shared_ptr<const Bitmap> SpriteBitmap(const std::string& name, SDL_Color tint);

  PixelCanvas canvas_;
  TextBitmapCache& text_;
  std::string spriteFolder_;
  BitmapCache shapes_{kShapeBudget};
  // A line's segments and the mask they are drawn through, kept to save allocations.
  std::vector<Segment> segments_;
  CoverageMask lineMask_;
  // The solid insides of large opaque boxes of the list being drawn, with their positions.
  std::vector<std::pair<std::size_t, SDL_Rect>> occluders_;
};

}  // namespace engine::raster
