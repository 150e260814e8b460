// The GPU copies of bitmaps: one texture a bitmap, made once, and freed once the bitmap is gone,
// however many bitmaps come and go.
#include "platform/sdl/BitmapTextures.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace engine::sdl {
namespace {

// Textures of SDL's software renderer, drawing into a surface of its own.
class BitmapTexturesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(renderer, nullptr) << SDL_GetError(); }
  ~BitmapTexturesTest() override {
    textures.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<BitmapTextures> textures = std::make_unique<BitmapTextures>(renderer);
};

std::shared_ptr<const raster::Bitmap> Square(std::uint32_t pixel) {
  auto bitmap = std::make_shared<raster::Bitmap>(4, 4);
  bitmap->pixels.assign(16, pixel);
  return bitmap;
}

TEST_F(BitmapTexturesTest, ABitmapHasOneTextureWhileItLives) {
  const auto bitmap = Square(0xFF102030u);
  SDL_Texture* texture = textures->Get(bitmap);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(textures->Get(bitmap), texture);
  EXPECT_NE(textures->Get(Square(0xFF102030u)), texture);  // equal pixels, another bitmap
  EXPECT_EQ(textures->Get(nullptr), nullptr);
  EXPECT_EQ(textures->Get(std::make_shared<raster::Bitmap>()), nullptr);  // nothing to show
}

TEST_F(BitmapTexturesTest, TexturesOfBitmapsGoneAreFreedAsNewOnesCome) {
  const auto kept = Square(0xFFFFFFFFu);
  SDL_Texture* keptTexture = textures->Get(kept);
  // A label that changes every frame: each bitmap is dropped once drawn.
  for (int frame = 0; frame < 1000; ++frame) {
    ASSERT_NE(textures->Get(Square(static_cast<std::uint32_t>(frame) | 0xFF000000u)), nullptr);
  }
  EXPECT_LE(textures->Count(), 130u);
  EXPECT_EQ(textures->Get(kept), keptTexture);
}

}  // namespace
}  // namespace engine::sdl
