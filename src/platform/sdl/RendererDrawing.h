#pragma once
// Carries out draw lists through an SDL renderer (a GPU window): boxes as rectangle fills with
// triangle fans for the corners, turned boxes and lines as triangle meshes, text as textures of
// the pre-coloured text bitmaps, sprites as their textures tinted.
//
// A back buffer holds nothing between frames, so where the renderer can draw into textures the
// picture is kept in one the window's size: a frame redraws only the areas that changed there,
// scissored, and Show puts the whole picture in the back buffer with one copy.

#include "platform/raster/DrawingBackend.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/raster/TextBitmapCache.h"

#include <SDL2/SDL_render.h>

#include <string>

namespace engine::sdl {

class RendererDrawing : public raster::DrawingBackend {
 public:
  RendererDrawing(SDL_Renderer* renderer, raster::TextBitmapCache& text, std::string spriteFolder);
  ~RendererDrawing() override;
  RendererDrawing(const RendererDrawing&) = delete;
  RendererDrawing& operator=(const RendererDrawing&) = delete;

  void Run(const raster::DrawList& list) override;
  void RunWithin(const raster::DrawList& list, SDL_Rect area) override;
  bool DrawsWithin() const override { return keepsPicture_; }
  SDL_Point Size() const override;
  // Puts the kept picture in the back buffer, ready to present (nothing to do without one).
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

  SDL_Renderer* renderer_;
  raster::TextBitmapCache& text_;
  SpriteCache sprites_;
  Mesh mesh_;
  SDL_BlendMode premultiplied_;
  bool keepsPicture_;
  SDL_Texture* picture_ = nullptr;
  SDL_Point pictureSize_{0, 0};
};

}  // namespace engine::sdl
