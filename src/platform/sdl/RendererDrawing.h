#pragma once
// Carries out draw lists through an SDL renderer (a GPU window): boxes as rectangle fills with
// triangle fans for the corners, turned boxes and lines as triangle meshes, text as textures of
// the pre-coloured text bitmaps, sprites as their textures tinted.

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

  void Run(const raster::DrawList& list) override;
  SDL_Point Size() const override;

 private:
  void Box(SDL_Rect rect, int radius, SDL_Color color);
  void TurnedBox(SDL_FRect area, float degrees, float radius, SDL_Color color);
  void Text(const raster::DrawOp& op);
  void Sprite(const raster::DrawOp& op);
  void Line(const raster::DrawOp& op);
  void Submit();

  SDL_Renderer* renderer_;
  raster::TextBitmapCache& text_;
  SpriteCache sprites_;
  Mesh mesh_;
  SDL_BlendMode premultiplied_;
};

}  // namespace engine::sdl
