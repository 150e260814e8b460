/*
 * Draws a world into an in-memory surface and gives the result out as a PNG or as a grid of mean
 * colours. The painter draws on the surface that target_ owns, so target_ must be declared before
 * painter_ to be built first and destroyed last. Screenshot and Thumbnail render anew on each
 * call.
 */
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

std::vector<SDL_Color> OffscreenRenderer::Thumbnail(World& world, int block) {
  std::vector<SDL_Color> blocks;
  if (!target_.Valid() || block <= 0) return blocks;
  Render(world);
  // Only whole blocks count: with a width of 100 and blocks of 30, columns start at 0, 30 and 60
  // and the last 10 pixels are left out.
  for (int top = 0; top + block <= target_.Height(); top += block) {
    for (int left = 0; left + block <= target_.Width(); left += block) {
      long sum[3] = {0, 0, 0};
      for (int y = top; y < top + block; ++y) {
        for (int x = left; x < left + block; ++x) {
          const SDL_Color c = target_.PixelAt(x, y);
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
        }
      }
      const long n = static_cast<long>(block) * block;
      blocks.push_back(SDL_Color{static_cast<Uint8>(sum[0] / n), static_cast<Uint8>(sum[1] / n),
                                 static_cast<Uint8>(sum[2] / n), 255});
    }
  }
  return blocks;
}

}  // namespace engine::raster
