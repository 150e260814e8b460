#pragma once
// Draws the engine's primitives on one SDL renderer in design-canvas pixels (origin top left, y
// down): solid and rounded boxes, sprites, text and thick lines. A transform maps design pixels
// to the target, so the same calls fill a letter-boxed window or a full-size offscreen surface.

#include "platform/sdl/FontCache.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/PolylineMesh.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextTextureCache.h"

#include <SDL2/SDL_render.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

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
  // Draws on renderer; sprites come from spriteFolder.
  Painter(SDL_Renderer* renderer, FontCache& fonts, std::string spriteFolder);

  // Design pixel (x, y) lands on target pixel (offsetX + x * scale, offsetY + y * scale).
  void SetTransform(float scale, float offsetX, float offsetY);
  float Scale() const { return scale_; }

  // Fills the whole target (bars included).
  void Clear(SDL_Color color);
  // A box centred on (cx, cy), turned by degrees clockwise on screen; radius 0 keeps square corners.
  void FillBox(float cx, float cy, float width, float height, float degrees, float radius, SDL_Color color);
  // The sprite stretched over the box and tinted; a missing sprite draws the tinted box instead.
  void DrawSprite(std::string_view name, float cx, float cy, float width, float height, float degrees,
                  SDL_Color tint);
  // Text laid out in the box as style says; the whole block turns about the box's centre.
  void DrawText(std::string_view utf8, const TextStyle& style, const Placement& box);
  // A thick line through design points; widths are in design pixels.
  void DrawPolyline(const std::vector<SDL_FPoint>& points, PolylineStyle style);
  // Limits drawing to the design rectangle (left, top, width, height) until ClearClip.
  void SetClip(float left, float top, float width, float height);
  void ClearClip();
  // Draws the bars outside the canvas so nothing drawn past its edge shows in the window.
  void FillBars(SDL_Color color, int targetWidth, int targetHeight);

  FontCache& Fonts() { return fonts_; }

 private:
  SDL_FPoint ToTarget(float x, float y) const { return SDL_FPoint{offsetX_ + x * scale_, offsetY_ + y * scale_}; }
  void Submit();

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  TextTextureCache text_;
  SpriteCache sprites_;
  Mesh mesh_;
  float scale_ = 1.0f;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
};

}  // namespace engine::sdl
