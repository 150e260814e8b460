#pragma once
// Draws the engine's primitives in design-canvas pixels (origin top left, y down): solid and
// rounded boxes, sprites, text and thick lines. A transform maps design pixels to the target, so
// the same calls fill a letter-boxed window or a full-size offscreen surface.
//
// Calls are recorded as a draw list in target pixels; Execute draws it (on a surface through
// the software canvas, or through a GPU backend) and keeps it, so Changed can tell whether the
// next frame's list would draw anything different.

#include "platform/raster/DrawList.h"
#include "platform/raster/DrawingBackend.h"
#include "platform/raster/FontCache.h"
#include "platform/raster/PolylinePath.h"
#include "platform/raster/TextBitmapCache.h"

#include <SDL2/SDL_surface.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::raster {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  std::string_view font;
  float size = 14.0f;
  SDL_Color color{0, 0, 0, 255};
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  bool wrap = true;  // lines break at the box's width
};

// A box on the design canvas: its centre, size and turn clockwise in degrees.
struct Placement {
  float cx = 0.0f;
  float cy = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float degrees = 0.0f;
};

class Painter {
 public:
  // Draws on surface (32-bit, red in the third byte) with the software canvas.
  Painter(SDL_Surface* surface, FontCache& fonts, std::string spriteFolder);
  // Draws through the backend make returns (a GPU renderer's), which may keep the painter's text bitmaps.
  using BackendMaker = std::function<std::unique_ptr<DrawingBackend>(TextBitmapCache& text)>;
  Painter(FontCache& fonts, const BackendMaker& make);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Design pixel (x, y) lands on target pixel (offsetX + x * scale, offsetY + y * scale).
  void SetTransform(float scale, float offsetX, float offsetY);
  float Scale() const { return scale_; }
  // Software painters only: draw on another surface of the same layout from now on.
  void Retarget(SDL_Surface* surface);

  // Fills the whole target (bars included).
  void Clear(SDL_Color color);
  // The box filled; radius 0 keeps square corners.
  void FillBox(const Placement& box, float radius, SDL_Color color);
  // The sprite stretched over the box and tinted; a missing sprite draws the tinted box instead.
  void DrawSprite(std::string_view name, const Placement& box, SDL_Color tint);
  // Text laid out in the box as style says; the whole block turns about the box's centre.
  void DrawText(std::string_view utf8, const TextStyle& style, const Placement& box);
  // A thick line through design points; widths are in design pixels.
  void DrawPolyline(const std::vector<SDL_FPoint>& points, PolylineStyle style);
  // Limits drawing to the design rectangle (left, top, width, height) until ClearClip (or the next
  // frame's Clear).
  void SetClip(float left, float top, float width, float height);
  void ClearClip();
  // Draws the bars outside the canvas so nothing drawn past its edge shows in the window.
  void FillBars(SDL_Color color, int targetWidth, int targetHeight);

  // The operations recorded since the last Execute or Discard.
  const DrawList& Recorded() const { return recorded_; }
  // Whether the recorded list would draw something other than what Execute drew last.
  bool Changed() const { return !drawnValid_ || recorded_ != drawn_; }
  // Draws the recorded list and keeps it as what is on the target.
  void Execute();
  // The same, but where the target still holds the last picture (a software window) only the
  // areas where the new list draws otherwise are drawn again; gives the areas drawn (the whole
  // target when everything was).
  std::vector<SDL_Rect> ExecuteChanges();
  // Drops the recorded list (the target keeps what it shows).
  void Discard() { recorded_.clear(); }
  // Forgets what the target shows, so the next frame counts as changed (window exposed, resized).
  void Invalidate() { drawnValid_ = false; }

  FontCache& Fonts() { return fonts_; }
  const TextBitmapCache& TextBitmaps() const { return text_; }

 private:
  struct Layout {
    std::vector<std::pair<std::string, int>> lines;  // text and width in pixels
  };

  SDL_FPoint ToTarget(float x, float y) const { return SDL_FPoint{offsetX_ + x * scale_, offsetY_ + y * scale_}; }
  const Layout& LayOut(std::string_view utf8, std::string_view font, int pixelSize, float width);
  void Record(DrawOp op);

  FontCache& fonts_;
  TextBitmapCache text_;
  std::unique_ptr<DrawingBackend> backend_;
  DrawList recorded_;
  DrawList drawn_;
  bool drawnValid_ = false;
  bool clipped_ = false;  // a clip is in force in the list being recorded
  std::unordered_map<std::string, Layout> layouts_;
  float scale_ = 1.0f;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
};

}  // namespace engine::raster
