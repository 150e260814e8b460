#pragma once
// Carries out draw lists through an SDL renderer (a GPU window): boxes as rectangle fills with
// triangle fans for the corners, turned boxes and lines as triangle meshes, text as textures of
// the pre-coloured text bitmaps, sprites as their textures tinted.
//
// A frame redraws only the areas that changed, scissored, where the picture stays from one frame
// to the next: in the back buffer of a window that is never swapped (see SubBufferPresent), or
// else, as a swapped back buffer holds nothing, in a texture the window's size, which Show puts
// in the back buffer with one copy. A renderer with neither draws every frame whole.

#include "platform/raster/DrawingBackend.h"
#include "platform/sdl/BitmapTextures.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/raster/TextBitmapCache.h"

#include <SDL2/SDL_render.h>

#include <optional>
#include <string>

namespace engine::sdl {

// Where the picture stays between frames.
enum class PictureKeeping {
  BackBuffer,  // the renderer's own output keeps it
  Texture,     // a texture does, where the renderer can draw into one
};

class RendererDrawing : public raster::DrawingBackend {
 public:
  RendererDrawing(SDL_Renderer* renderer, raster::TextBitmapCache& text, std::string spriteFolder,
                  PictureKeeping keeping = PictureKeeping::Texture);
  ~RendererDrawing() override;
  RendererDrawing(const RendererDrawing&) = delete;
  RendererDrawing& operator=(const RendererDrawing&) = delete;

  void Run(const raster::DrawList& list) override;
  void RunWithin(const raster::DrawList& list, SDL_Rect area) override;
  bool DrawsWithin() const override { return keeping_.has_value(); }
  SDL_Point Size() const override;
  // Puts a picture kept in a texture in the back buffer, ready to present (nothing to do
  // otherwise).
  void Show();

 private:
  void Box(SDL_Rect rect, int radius, SDL_Color color);
  void TurnedBox(SDL_FRect area, float degrees, float radius, SDL_Color color);
  void Text(const raster::DrawOp& op);
  void Sprite(const raster::DrawOp& op);
  void Line(const raster::DrawOp& op);
  void Submit();
  // Draws list with every operation held inside area (null: the whole target).
  void Draw(const raster::DrawList& list, const SDL_Rect* area);
  // Makes the kept picture the size of the output and draws into it; false when it cannot.
  bool DrawIntoPicture();
  bool DrawingIntoTexture() const { return picture_ && SDL_GetRenderTarget(renderer_) == picture_; }

  SDL_Renderer* renderer_;
  raster::TextBitmapCache& text_;
  BitmapTextures textTextures_;
  SpriteCache sprites_;
  Mesh mesh_;
  std::optional<PictureKeeping> keeping_;  // none: every frame is drawn whole
  SDL_Texture* picture_ = nullptr;
  SDL_Point pictureSize_{0, 0};
};

}  // namespace engine::sdl
