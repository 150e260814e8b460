#include "platform/raster/OffscreenRenderer.h"

#include "platform/core/DesignCanvas.h"

#include "platform/raster/SceneRenderer.h"

#include <SDL2/SDL_error.h>

namespace engine::raster {

OffscreenRenderer::OffscreenRenderer(FontCache& fonts, std::string spriteFolder)
    : target_(static_cast<int>(DesignCanvas::Width()), static_cast<int>(DesignCanvas::Height())),
      painter_(target_.Surface(), fonts, std::move(spriteFolder)) {}

void OffscreenRenderer::Render(World& world) {
  if (!target_.Valid()) return;
  SceneRenderer::Draw(world, painter_);
}

std::string OffscreenRenderer::Screenshot(World& world, const std::string& file) {
  if (!target_.Valid()) return std::string("no offscreen surface: ") + SDL_GetError();
  Render(world);
  return target_.SavePng(file);
}

}  // namespace engine::raster
