#include "platform/sdl/RendererDrawing.h"

#include "platform/sdl/PolylineMesh.h"
#include "platform/sdl/RoundedRectMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::sdl {

RendererDrawing::RendererDrawing(SDL_Renderer* renderer, raster::TextBitmapCache& text, std::string spriteFolder)
    : renderer_(renderer),
      text_(text),
      sprites_(renderer, std::move(spriteFolder)),
      premultiplied_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      keepsPicture_(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

RendererDrawing::~RendererDrawing() {
  if (picture_) SDL_DestroyTexture(picture_);
}

SDL_Point RendererDrawing::Size() const {
  // The output's size, whatever is being drawn into at the moment.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (target) SDL_SetRenderTarget(renderer_, nullptr);
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  if (target) SDL_SetRenderTarget(renderer_, target);
  return size;
}

bool RendererDrawing::DrawIntoPicture() {
  if (!keepsPicture_) return false;
  const SDL_Point size = Size();
  if (!picture_ || size.x != pictureSize_.x || size.y != pictureSize_.y) {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(1, size.x),
                                 std::max(1, size.y));
    pictureSize_ = size;
    if (picture_) SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  }
  if (!picture_ || SDL_SetRenderTarget(renderer_, picture_) != 0) {
    // Drawn straight into the back buffer from now on, a whole frame each time.
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    keepsPicture_ = false;
    return false;
  }
  return true;
}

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

void RendererDrawing::RunWithin(const raster::DrawList& list, SDL_Rect area) {
  if (!DrawIntoPicture()) return Draw(list, nullptr);
  Draw(list, &area);
}

void RendererDrawing::Draw(const raster::DrawList& list, const SDL_Rect* area) {
  const auto within = [area](SDL_Rect clip) {
    SDL_Rect both{clip.x, clip.y, 0, 0};
    if (area) SDL_IntersectRect(&clip, area, &both);
    return area ? both : clip;
  };
  if (area) SDL_RenderSetClipRect(renderer_, area);
  bool hidden = false;  // under an empty clip nothing shows (an empty clip rect would turn SDL's off)
  for (const raster::DrawOp& op : list) {
    if (hidden && op.kind != raster::DrawOp::Kind::Clip) continue;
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
      case raster::DrawOp::Kind::Clip: {
        const SDL_Rect clip = within(op.rect);
        hidden = clip.w <= 0 || clip.h <= 0;
        if (!hidden) SDL_RenderSetClipRect(renderer_, &clip);
        break;
      }
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void RendererDrawing::Submit() {
  if (!mesh_.Empty()) {
    SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                       mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
  }
  mesh_.Clear();
}

void RendererDrawing::Box(SDL_Rect rect, int r, SDL_Color color) {
  const SDL_Rect cross[3] = {{rect.x, rect.y + r, rect.w, rect.h - 2 * r},
                             {rect.x + r, rect.y, rect.w - 2 * r, r},
                             {rect.x + r, rect.y + rect.h - r, rect.w - 2 * r, r}};
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRects(renderer_, cross, r > 0 ? 3 : 1);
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
  for (SDL_Vertex& v : mesh_.vertices) {
    const float dx = v.position.x - cx;
    const float dy = v.position.y - cy;
    v.position = SDL_FPoint{cx + dx * c - dy * s, cy + dx * s + dy * c};
  }
  Submit();
}

void RendererDrawing::Text(const raster::DrawOp& op) {
  std::shared_ptr<const raster::Bitmap> line = text_.Get(op.text, op.font, op.pixelSize, op.color);
  if (!line || line->width <= 0 || line->height <= 0) return;
  if (!line->texture) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, line->width, line->height);
    if (!texture) return;
    if (SDL_SetTextureBlendMode(texture, premultiplied_) == 0) {
      SDL_UpdateTexture(texture, nullptr, line->pixels.data(), line->width * 4);
    } else {
      // A renderer without custom blend modes blends straight alpha: undo the premultiplying.
      std::vector<std::uint32_t> straight(line->pixels);
      for (std::uint32_t& p : straight) {
        const std::uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        const auto undo = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        p = a << 24 | undo((p >> 16) & 0xFF) << 16 | undo((p >> 8) & 0xFF) << 8 | undo(p & 0xFF);
      }
      SDL_UpdateTexture(texture, nullptr, straight.data(), line->width * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    line->texture.reset(texture);
  }
  const SDL_FRect target{op.area.x, op.area.y, static_cast<float>(line->width), static_cast<float>(line->height)};
  if (op.degrees == 0.0f) {
    SDL_RenderCopyF(renderer_, line->texture.get(), nullptr, &target);
  } else {
    SDL_RenderCopyExF(renderer_, line->texture.get(), nullptr, &target, op.degrees, &op.pivot, SDL_FLIP_NONE);
  }
}

void RendererDrawing::Sprite(const raster::DrawOp& op) {
  SDL_Texture* texture = sprites_.Get(op.text);
  if (!texture) {
    TurnedBox(op.area, op.degrees, 0.0f, op.color);
    return;
  }
  SDL_SetTextureColorMod(texture, op.color.r, op.color.g, op.color.b);
  SDL_SetTextureAlphaMod(texture, op.color.a);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &op.area, op.degrees, &op.pivot, SDL_FLIP_NONE);
}

void RendererDrawing::Line(const raster::DrawOp& op) {
  PolylineMesh::Build(mesh_, op.points, op.line);
  Submit();
}

}  // namespace engine::sdl
