/*
 * Replays a draw list on an SDL renderer, either whole or limited to a changed area. Partial
 * drawing needs the previous picture to survive, so frames go into a kept texture, or into the
 * back buffer where that is said to keep its content; without either, the full list is drawn each
 * time. Run or RunWithin draws, then Show copies the texture to the output. Shapes and lines pass
 * through one shared mesh, which Submit sends and empties.
 */
#include "platform/sdl/RendererDrawing.h"

#include "platform/raster/DrawDamage.h"
#include "platform/sdl/PolylineMesh.h"
#include "platform/sdl/RoundedRectMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::sdl {

RendererDrawing::RendererDrawing(SDL_Renderer* renderer, raster::TextBitmapCache& text, std::string spriteFolder,
                                 PictureKeeping keeping)
    : renderer_(renderer), text_(text), textTextures_(renderer), sprites_(renderer, std::move(spriteFolder)) {
  // Keeping a texture needs render target support; without it keeping_ stays empty and every frame
  // is drawn in full.
  if (keeping == PictureKeeping::BackBuffer || SDL_RenderTargetSupported(renderer) == SDL_TRUE) keeping_ = keeping;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The renderer must still be alive here, since destroying it frees its textures as well.
RendererDrawing::~RendererDrawing() {
  if (picture_) SDL_DestroyTexture(picture_);
}

SDL_Point RendererDrawing::Size() const {
  // The output's size, whatever is being drawn into at the moment.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  // SDL reports the size of the bound target texture, so it is unbound for the question and bound
  // again afterwards.
  if (target) SDL_SetRenderTarget(renderer_, nullptr);
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  if (target) SDL_SetRenderTarget(renderer_, target);
  return size;
}

// True means drawing may be limited to an area. A newly made texture holds nothing of the earlier
// picture, so the first frame after a size change has to be drawn whole.
bool RendererDrawing::DrawIntoPicture() {
  if (!keeping_) return false;
  const SDL_Point size = Size();
  if (keeping_ == PictureKeeping::BackBuffer) {
    pictureSize_ = size;
    return true;
  }
  if (!picture_ || size.x != pictureSize_.x || size.y != pictureSize_.y) {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(1, size.x),
                                 std::max(1, size.y));
    // Keeps the size asked for and not the clamped one: a 0 x 0 output gets a 1 x 1 texture, yet
    // still compares equal next time and is not rebuilt.
    pictureSize_ = size;
    // Show must replace the output's pixels, not blend over them where the picture's alpha is
    // below 255.
    if (picture_) SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  }
  if (!picture_ || SDL_SetRenderTarget(renderer_, picture_) != 0) {
    // Drawn straight into the back buffer from now on, a whole frame each time.
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    keeping_.reset();
    return false;
  }
  return true;
}

// Does nothing when drawing went straight to the back buffer. Otherwise the output stays bound
// afterwards, so the next frame has to bind the texture again.
void RendererDrawing::Show() {
  if (!picture_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

void RendererDrawing::Run(const raster::DrawList& list) {
  if (DrawIntoPicture()) {
    const SDL_Rect whole{0, 0, pictureSize_.x, pictureSize_.y};
    Draw(list, &whole);
    return;
  }
  Draw(list, nullptr);
}

// Without a kept picture the area is ignored and the whole list is drawn.
void RendererDrawing::RunWithin(const raster::DrawList& list, SDL_Rect area) {
  // The frame's later areas go on into the texture the first one set up: switching the target
  // to ask for the output's size would make the renderer draw what it holds each time.
  if (!DrawingIntoTexture() && !DrawIntoPicture()) return Draw(list, nullptr);
  Draw(list, &area);
}

void RendererDrawing::Draw(const raster::DrawList& list, const SDL_Rect* area) {
  // Where drawing shows at the moment: the area within the list's clip (none: everywhere).
  // Operations that reach no pixel of it are not sent: a thin changed strip leaves most out.
  std::optional<SDL_Rect> shown;
  if (area) shown = *area;
  if (area) SDL_RenderSetClipRect(renderer_, area);
  bool hidden = false;  // under an empty clip nothing shows (an empty clip rect would turn SDL's off)
  for (const raster::DrawOp& op : list) {
    if (op.kind == raster::DrawOp::Kind::Clip) {
      SDL_Rect clip = op.rect;
      // A clip replaces the one before it but cannot reach past the area: area {0, 0, 100, 50} and
      // clip {80, 10, 40, 20} leave {80, 10, 20, 20}.
      if (area) SDL_IntersectRect(&op.rect, area, &clip);
      hidden = clip.w <= 0 || clip.h <= 0;
      if (!hidden) {
        SDL_RenderSetClipRect(renderer_, &clip);
        shown = clip;
      }
      continue;
    }
    if (hidden) continue;
    if (shown) {
      const std::optional<SDL_Rect> reach = raster::DrawDamage::Reach(op);
      // An operation with no known reach is always sent.
      if (reach && !SDL_HasIntersection(&*reach, &*shown)) continue;
    }
    switch (op.kind) {
      case raster::DrawOp::Kind::Clear:
        SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
        if (area) {
          // A clear ignores the clip: within an area it is a fill that replaces what is there.
          SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
          SDL_RenderFillRect(renderer_, area);
          SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        } else {
          SDL_RenderClear(renderer_);
        }
        break;
      case raster::DrawOp::Kind::Box: Box(op.rect, op.radius, op.color); break;
      case raster::DrawOp::Kind::TurnedBox: TurnedBox(op.area, op.degrees, op.cornerRadius, op.color); break;
      case raster::DrawOp::Kind::Text: Text(op); break;
      case raster::DrawOp::Kind::Sprite: Sprite(op); break;
      case raster::DrawOp::Kind::Line: Line(op); break;
      case raster::DrawOp::Kind::Clip: break;
    }
  }
  // The clip is renderer state that outlasts this call and would cut off later drawing.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Emptying the mesh matters even after a failed draw, as the builders append and TurnedBox turns
// every vertex it finds.
void RendererDrawing::Submit() {
  if (!mesh_.Empty()) {
    SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                       mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
  }
  mesh_.Clear();
}

// The cross is three strips that do not overlap, so a translucent colour blends once per pixel.
// For {10, 10, 100, 40} and r 8 they are {10, 18, 100, 24}, {18, 10, 84, 8} and {18, 42, 84, 8};
// the corners come from the mesh. With r 0 the first strip is the whole box.
void RendererDrawing::Box(SDL_Rect rect, int r, SDL_Color color) {
  const SDL_Rect cross[3] = {{rect.x, rect.y + r, rect.w, rect.h - 2 * r},
                             {rect.x + r, rect.y, rect.w - 2 * r, r},
                             {rect.x + r, rect.y + rect.h - r, rect.w - 2 * r, r}};
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRects(renderer_, cross, r > 0 ? 3 : 1);
  // Blending is the resting state the other operations count on; untextured geometry, such as the
  // corners below, uses this mode too.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (r > 0) {
    const SDL_FRect box{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                        static_cast<float>(rect.h)};
    RoundedRectMesh::BuildCorners(mesh_, box, static_cast<float>(r), color, std::clamp(r / 6, 4, 48));
    Submit();
  }
}

void RendererDrawing::TurnedBox(SDL_FRect area, float degrees, float radius, SDL_Color color) {
  RoundedRectMesh::Build(mesh_, area, radius, color, std::clamp(static_cast<int>(radius / 6.0f), 4, 48));
  const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float cx = area.x + area.w * 0.5f;
  const float cy = area.y + area.h * 0.5f;
  // With y down this turns clockwise: at 90 degrees an offset of (10, 0) becomes (0, 10), straight
  // below the centre.
  for (SDL_Vertex& v : mesh_.vertices) {
    const float dx = v.position.x - cx;
    const float dy = v.position.y - cy;
    v.position = SDL_FPoint{cx + dx * c - dy * s, cy + dx * s + dy * c};
  }
  Submit();
}

void RendererDrawing::Text(const raster::DrawOp& op) {
  std::shared_ptr<const raster::Bitmap> line = text_.Get(op.text, op.font, op.pixelSize, op.color);
  SDL_Texture* texture = textTextures_.Get(line);
  if (!texture) return;
  // Takes the bitmap's own size, not the operation's, so glyphs are not rescaled. The line is read
  // only once a texture has been found for it.
  const SDL_FRect target{op.area.x, op.area.y, static_cast<float>(line->width), static_cast<float>(line->height)};
  if (op.degrees == 0.0f) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
  } else {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, op.degrees, &op.pivot, SDL_FLIP_NONE);
  }
}

void RendererDrawing::Sprite(const raster::DrawOp& op) {
  SDL_Texture* texture = sprites_.Get(op.text);
  if (!texture) {
    TurnedBox(op.area, op.degrees, 0.0f, op.color);
    return;
  }
  // Tint and alpha stay on the texture between draws, so both are set each time.
  SDL_SetTextureColorMod(texture, op.color.r, op.color.g, op.color.b);
  SDL_SetTextureAlphaMod(texture, op.color.a);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &op.area, op.degrees, &op.pivot, SDL_FLIP_NONE);
}

void RendererDrawing::Line(const raster::DrawOp& op) {
  // A line with fewer than two distinct points adds nothing, and Submit then sends nothing.
  PolylineMesh::Build(mesh_, op.points, op.line);
  Submit();
}

}  // namespace engine::sdl
