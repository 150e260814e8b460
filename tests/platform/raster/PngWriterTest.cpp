/*
 * Fills a surface with a varied pattern, saves it as a PNG, loads it back through SDL_image and
 * counts the pixels whose colour or alpha differs from the source.
 */
#include "platform/raster/OffscreenTarget.h"
#include "platform/raster/PngWriter.h"

#include "support/ScratchDirectory.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace engine::raster {
namespace {

TEST(PngWriter, WritesEveryPixelAndItsAlphaAsSdlImageReadsThem) {
  OffscreenTarget target(37, 300);  // tall enough to be packed in several bands
  ASSERT_TRUE(target.Valid());
  SDL_Surface* surface = target.Surface();
  for (int y = 0; y < surface->h; ++y) {
    // Rows are found by pitch, which may be larger than the width times the pixel size.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      // The casts keep the low eight bits, so values wrap: at x = 10, y = 250 the alpha is 280 -
      // 256 = 24. Each channel has its own formula, so swapped channels would show.
      row[x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 50 + x),
                           static_cast<Uint8>(255 - x), static_cast<Uint8>(x * 3 + y));
    }
  }
  const testsupport::ScratchDirectory scratch("glossring-png");
  const std::string path = scratch.File("frame.png");
  ASSERT_EQ(target.SavePng(path), "");
  SDL_Surface* read = IMG_Load(path.c_str());
  ASSERT_NE(read, nullptr);
  // A fixed four-byte format makes the x * 4 offset below valid whatever layout the loader chose.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 37);
  EXPECT_EQ(rgba->h, 300);
  int wrong = 0;
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      Uint32 pixel = 0;
      SDL_memcpy(&pixel, static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4, 4);
      SDL_Color c;
      SDL_GetRGBA(pixel, rgba->format, &c.r, &c.g, &c.b, &c.a);
      const SDL_Color want = target.PixelAt(x, y);
      if (c.r != want.r || c.g != want.g || c.b != want.b || c.a != want.a) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(read);
  EXPECT_NE(target.SavePng(scratch.File("missing-folder/frame.png")), "");
}

}  // namespace
}  // namespace engine::raster
