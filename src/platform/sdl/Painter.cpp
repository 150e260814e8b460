/*
 * Draws boxes, sprites, text and lines given in design units onto an SDL renderer. Positions go
 * through ToTarget and lengths are multiplied by scale_, so SetTransform has to come before the
 * drawing it should affect. Rounded, turned and line shapes are built in the shared mesh_, which
 * Submit draws and empties; sprites and text are copied from textures instead. The renderer's draw
 * blend mode is shared state too: it is set to blending at the start, and FillBox puts it back
 * after changing it.
 */
#include "platform/sdl/Painter.h"

#include "platform/core/DesignCanvas.h"

#include "platform/sdl/RoundedRectMesh.h"
#include "platform/sdl/TextWrapper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

Painter::Painter(SDL_Renderer* renderer, FontCache& fonts, std::string spriteFolder)
    : renderer_(renderer), fonts_(fonts), text_(renderer, fonts), sprites_(renderer, std::move(spriteFolder)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::SetTransform(float scale, float offsetX, float offsetY) {
  scale_ = scale;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
}

void Painter::Clear(SDL_Color color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

// The mesh is empty afterwards, which FillBox needs: it turns every vertex in the mesh, so
// leftovers from another shape would be turned too.
void Painter::Submit() {
  if (!mesh_.Empty()) {
    SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                       mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
  }
  mesh_.Clear();
}

void Painter::FillBox(float cx, float cy, float width, float height, float degrees, float radius, SDL_Color color) {
  // Written as !(x > 0) so that a NaN size is refused as well.
  if (color.a == 0 || !(width > 0.0f) || !(height > 0.0f)) return;
  const SDL_FPoint centre = ToTarget(cx, cy);
  const float w = width * scale_;
  const float h = height * scale_;
  // Whole turns such as 360 or -720 count as upright and can take the quick way.
  const bool upright = std::fmod(degrees, 360.0f) == 0.0f;
  if (upright && (radius <= 0.0f || color.a == 255)) {
    // Upright boxes are a cross of plain rectangle fills (plus corner fans when rounded): the
    // software renderer fills rectangles far faster than it rasterises triangles. Only opaque
    // rounded boxes take this way, where the pieces' shared edges cannot show through blending.
    const float r = std::clamp(std::isfinite(radius) ? radius * scale_ : 0.0f, 0.0f, std::min(w, h) * 0.5f);
    const SDL_FRect box{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    // A 100 x 40 box with r = 10 becomes a 100 x 20 band across the middle and an 80 x 10 strip
    // above and below it, leaving four 10 x 10 corners for the fans.
    const SDL_FRect cross[3] = {{box.x, box.y + r, w, h - 2.0f * r},
                                {box.x + r, box.y, w - 2.0f * r, r},
                                {box.x + r, box.y + h - r, w - 2.0f * r, r}};
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    // Opaque fills need no blending, which the software renderer does pixel by pixel.
    if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // With no radius the first rectangle is the whole box and the other two have no height.
    SDL_RenderFillRectsF(renderer_, cross, r > 0.0f ? 3 : 1);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (r > 0.0f) {
      // One segment for each 6 pixels of radius, from 4 to 48: r = 20 gives 4, r = 60 gives 10.
      RoundedRectMesh::BuildCorners(mesh_, box, r, color, std::clamp(static_cast<int>(r / 6.0f), 4, 48));
      Submit();
    }
    return;
  }
  // Enough rim points that a large corner stays round, few for a small one.
  const int segments = std::clamp(static_cast<int>(radius * scale_ / 6.0f), 4, 48);
  RoundedRectMesh::Build(mesh_, SDL_FRect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, radius * scale_, color,
                         segments);
  if (degrees != 0.0f) {
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (SDL_Vertex& v : mesh_.vertices) {
      // With y down a positive angle turns clockwise: at 90 degrees a point 10 to the right of the
      // centre lands 10 below it.
      const float dx = v.position.x - centre.x;
      const float dy = v.position.y - centre.y;
      v.position = SDL_FPoint{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
    }
  }
  Submit();
}

void Painter::DrawSprite(std::string_view name, float cx, float cy, float width, float height, float degrees,
                         SDL_Color tint) {
  if (tint.a == 0) return;
  SDL_Texture* texture = sprites_.Get(name);
  // A sprite without a texture shows as a plain box in its tint, with the same place, size and
  // turn.
  if (!texture) {
    FillBox(cx, cy, width, height, degrees, 0.0f, tint);
    return;
  }
  const SDL_FPoint centre = ToTarget(cx, cy);
  const SDL_FRect target{centre.x - width * scale_ * 0.5f, centre.y - height * scale_ * 0.5f, width * scale_,
                         height * scale_};
  // Colour and alpha modulation stay on a texture between draws, so both are set before every
  // copy, even for a white tint.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &target, degrees, nullptr, SDL_FLIP_NONE);
}

void Painter::DrawText(std::string_view utf8, const TextStyle& style, const Placement& box) {
  if (utf8.empty() || style.color.a == 0 || !(style.size > 0.0f)) return;
  // Set the glyphs at the target's own pixel size so scaled windows stay sharp.
  const int pixelSize = static_cast<int>(std::lround(style.size * scale_));
  // Text that rounds to less than one pixel is not drawn: size 1 at scale 0.25 gives 0.
  if (pixelSize < 1) return;
  TTF_Font* ttf = fonts_.Get(style.font, pixelSize);
  if (!ttf) return;
  const float boxWidth = box.width * scale_;
  const float boxHeight = box.height * scale_;
  const bool wrap = style.wrap && boxWidth > 0.0f;
  // Lines are measured with the same font and pixel size they are drawn in, so the breaks suit the
  // glyphs on screen.
  const std::vector<std::string> lines =
      TextWrapper::Wrap(utf8, wrap ? boxWidth : 0.0f, [&](std::string_view line) {
        return static_cast<float>(fonts_.Measure(line, style.font, pixelSize).first);
      });
  const float lineSkip = static_cast<float>(TTF_FontLineSkip(ttf));
  // Three lines with a skip of 20 make a block of 60. In a box 100 high centred at y = 200 it
  // starts at 150 for Top, 170 when centred and 190 for Bottom.
  const float blockHeight = lineSkip * static_cast<float>(lines.size());
  const SDL_FPoint centre = ToTarget(box.cx, box.cy);
  float top = centre.y - blockHeight * 0.5f;
  if (style.verticalAlign == TextVerticalAlign::Top) top = centre.y - boxHeight * 0.5f;
  if (style.verticalAlign == TextVerticalAlign::Bottom) top = centre.y + boxHeight * 0.5f - blockHeight;
  for (const std::string& line : lines) {
    TextTexture text = text_.Get(line, style.font, pixelSize);
    if (text.texture) {
      float left = centre.x - static_cast<float>(text.width) * 0.5f;
      if (style.align == TextAlign::Left) left = centre.x - boxWidth * 0.5f;
      if (style.align == TextAlign::Right) left = centre.x + boxWidth * 0.5f - static_cast<float>(text.width);
      // The texture is centred in its line's height, so lines stay evenly spaced whatever height
      // their textures have.
      const SDL_FRect target{left, top + (lineSkip - static_cast<float>(text.height)) * 0.5f,
                             static_cast<float>(text.width), static_cast<float>(text.height)};
      // Turn about the box centre so rotated labels stay in their box.
      const SDL_FPoint pivot{centre.x - target.x, centre.y - target.y};
      SDL_SetTextureColorMod(text.texture, style.color.r, style.color.g, style.color.b);
      SDL_SetTextureAlphaMod(text.texture, style.color.a);
      SDL_RenderCopyExF(renderer_, text.texture, nullptr, &target, box.degrees, &pivot, SDL_FLIP_NONE);
    }
    // Moves on even when a line has no texture, so a blank line keeps its height.
    top += lineSkip;
  }
}

void Painter::DrawPolyline(const std::vector<SDL_FPoint>& points, PolylineStyle style) {
  std::vector<SDL_FPoint> target;
  target.reserve(points.size());
  for (const SDL_FPoint& p : points) target.push_back(ToTarget(p.x, p.y));
  // The style is a copy, so scaling its widths leaves the caller's untouched.
  style.startWidth *= scale_;
  style.endWidth *= scale_;
  PolylineMesh::Build(mesh_, target, style);
  Submit();
}

void Painter::SetClip(float left, float top, float width, float height) {
  // Triangles still waiting are drawn first, under the clip that was in force when they were
  // added.
  Submit();
  const SDL_FPoint topLeft = ToTarget(left, top);
  const SDL_FPoint bottomRight = ToTarget(left + width, top + height);
  // The edges are rounded outwards so partly covered pixels stay visible: 10.4 to 20.2 becomes x =
  // 10 with a width of 11. A negative size becomes 0.
  const int x = static_cast<int>(std::floor(topLeft.x));
  const int y = static_cast<int>(std::floor(topLeft.y));
  const SDL_Rect rect{x, y, std::max(0, static_cast<int>(std::ceil(bottomRight.x)) - x),
                      std::max(0, static_cast<int>(std::ceil(bottomRight.y)) - y)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void Painter::ClearClip() {
  Submit();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Covers what lies outside the canvas, including anything the scene drew there, so it has to come
// after the scene and with no clip in the way.
void Painter::FillBars(SDL_Color color, int targetWidth, int targetHeight) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  const SDL_FPoint topLeft = ToTarget(0.0f, 0.0f);
  const SDL_FPoint bottomRight = ToTarget(DesignCanvas::Width(), DesignCanvas::Height());
  const float w = static_cast<float>(targetWidth);
  const float h = static_cast<float>(targetHeight);
  const SDL_FRect bars[4] = {
      {0.0f, 0.0f, topLeft.x, h},
      {bottomRight.x, 0.0f, w - bottomRight.x, h},
      {0.0f, 0.0f, w, topLeft.y},
      {0.0f, bottomRight.y, w, h - bottomRight.y},
  };
  for (const SDL_FRect& bar : bars) {
    // Sides where the canvas reaches the target's edge give a bar of no size, or a slightly
    // negative one from rounding, and are skipped.
    if (bar.w > 0.0f && bar.h > 0.0f) SDL_RenderFillRectF(renderer_, &bar);
  }
}

}  // namespace engine::sdl
