/*
 * Draws shapes, lines, text and sprites into an in-memory surface and checks single pixels against
 * the colours expected there. Drawing calls are recorded first, so the painter has to execute
 * before pixels are read. Many probe points sit close to an edge, which makes a wrong size, angle
 * or offset show up as a wrong colour. The remaining tests cover how font and sprite names are
 * resolved and how the surface is saved as a PNG.
 */
#include "platform/raster/OffscreenTarget.h"
#include "platform/raster/Painter.h"
#include "platform/raster/SpriteFile.h"

#include "platform/base/Log.h"
#include "support/ScratchDirectory.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace engine::raster {
namespace {

constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Alpha is not compared. The tolerance applies to each channel by itself: with the default, a red
// of 247 still passes for 255 and 246 does not.
bool Near(SDL_Color a, SDL_Color b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class PainterTest : public testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse. The painter takes the target's
  // surface and the fonts, so it must stay declared after both.
  OffscreenTarget target{1080, 1920};
  FontCache fonts;
  Painter painter{target.Surface(), fonts, "/nonexistent"};

  void SetUp() override {
    ASSERT_TRUE(target.Valid());
    painter.Clear(kBlack);
  }
  // Executes before reading, so a test can record a shape and probe it at once. Tests also probe
  // repeatedly with nothing recorded in between, and rely on the picture staying as it was.
  SDL_Color At(int x, int y) {
    painter.Execute();
    return target.PixelAt(x, y);
  }
};

TEST_F(PainterTest, FillsBoxesWithRoundedCornersAndRotation) {
  // A placement gives the centre: this box spans x 100 to 300 and y 150 to 250, so x = 310 lies
  // outside.
  painter.FillBox({200, 200, 200, 100, 0}, 0, kRed);
  EXPECT_TRUE(Near(At(200, 200), kRed));
  EXPECT_TRUE(Near(At(102, 152), kRed));  // square corner is filled
  EXPECT_TRUE(Near(At(310, 200), kBlack));

  painter.FillBox({600, 200, 200, 200, 0}, 100, kGreen);  // a circle
  EXPECT_TRUE(Near(At(600, 200), kGreen));
  // 95 pixels from the centre on both axes is about 134 away, beyond the radius of 100.
  EXPECT_TRUE(Near(At(505, 105), kBlack));  // the rounded corner stays empty

  painter.FillBox({500, 800, 400, 20, 90}, 0, kWhite);  // a thin bar turned upright
  // Upright, the bar spans x 490 to 510 and y 600 to 1000; unturned it would cover the next
  // point's column instead.
  EXPECT_TRUE(Near(At(500, 650), kWhite));
  EXPECT_TRUE(Near(At(650, 800), kBlack));
}

TEST_F(PainterTest, TransformScalesDesignPixelsIntoTheTarget) {
  painter.SetTransform(0.5f, 100.0f, 0.0f);
  // Design x 540 lands on 540 * 0.5 + 100 = 370. The canvas covers x 100 to 640 and y 0 to 960 of
  // the target, which leaves room for bars at the left, right and bottom.
  painter.FillBox({540, 960, 1080, 1920, 0}, 0, kRed);  // the whole canvas
  painter.FillBars(kGreen, 1080, 1920);
  EXPECT_TRUE(Near(At(100 + 270, 480), kRed));
  EXPECT_TRUE(Near(At(50, 480), kGreen));    // left bar
  EXPECT_TRUE(Near(At(700, 480), kGreen));   // right bar
  EXPECT_TRUE(Near(At(300, 1500), kGreen));  // below the canvas
}

TEST_F(PainterTest, ThickLinesCoverTheirWidthAndRoundTheirCaps) {
  PolylineStyle style;
  style.startWidth = style.endWidth = 40.0f;
  style.startColor = style.endColor = kWhite;
  style.capVertices = 8;
  style.cornerVertices = 8;
  painter.DrawPolyline({{100, 1000}, {500, 1000}, {500, 1400}}, style);
  // A width of 40 reaches 20 to each side, so the line covers y 980 to 1020.
  EXPECT_TRUE(Near(At(300, 1015), kWhite));
  EXPECT_TRUE(Near(At(300, 1025), kBlack));
  EXPECT_TRUE(Near(At(85, 1000), kWhite));   // the round cap reaches back past the start
  // 18 pixels off on both axes is about 25 from the line's start, past the cap's radius of 20.
  EXPECT_TRUE(Near(At(82, 982), kBlack));    // but not into the square's corner
  EXPECT_TRUE(Near(At(512, 988), kWhite));   // the outer corner of the bend is filled
}

TEST_F(PainterTest, TextDrawsGlyphsInsideItsBoxInLatinAndCyrillic) {
  for (const char* text : {"Hello", "Привет"}) {
    painter.Clear(kBlack);
    TextStyle style{"DejaVuSans", 80, kWhite, TextAlign::Center, TextVerticalAlign::Middle, false};
    painter.DrawText(text, style, Placement{540, 300, 600, 120, 0});
    painter.Execute();
    int lit = 0;
    int outside = 0;
    for (int y = 200; y < 400; y += 2) {
      for (int x = 0; x < 1080; x += 2) {
        if (target.PixelAt(x, y).r > 128) {
          ++lit;
          // The box is 600 wide around x 540, so it spans 240 to 840.
          if (x < 240 || x > 840) ++outside;
        }
      }
    }
    EXPECT_GT(lit, 200) << text;
    EXPECT_EQ(outside, 0) << text;
  }
  const auto [width, height] = fonts.Measure("Привет", "DejaVuSans", 80);
  EXPECT_GT(width, 150);
  EXPECT_GT(height, 60);
  EXPECT_EQ(fonts.Measure("", "DejaVuSans", 80).first, 0);
}

TEST(PainterSprites, SpritesLoadFromTheirFolderTintedAndMissingOnesFallBackToTheBox) {
  LogCapture quiet;
  const testsupport::ScratchDirectory scratch("glossring-painter");
  const std::filesystem::path& folder = scratch.Path();
  {
    // A 2x1 sprite: white on the left, transparent on the right.
    SDL_Surface* sprite = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sprite, nullptr);
    const Uint32 pixels[2] = {SDL_MapRGBA(sprite->format, 255, 255, 255, 255), SDL_MapRGBA(sprite->format, 0, 0, 0, 0)};
    SDL_memcpy(sprite->pixels, pixels, sizeof pixels);
    ASSERT_EQ(IMG_SavePNG(sprite, (folder / "half.png").c_str()), 0);
    SDL_FreeSurface(sprite);
  }
  OffscreenTarget target(400, 200);
  FontCache fonts;
  Painter painter(target.Surface(), fonts, folder.string());
  painter.Clear(kBlack);
  // The two pixels stretch over x 0 to 200: the white half takes the tint, the transparent half
  // lets the black through.
  painter.DrawSprite("half", {100, 100, 200, 100, 0}, kGreen);
  painter.DrawSprite("missing", {300, 100, 100, 100, 0}, kRed);
  painter.Execute();
  EXPECT_TRUE(Near(target.PixelAt(40, 100), kGreen));
  EXPECT_TRUE(Near(target.PixelAt(160, 100), kBlack));
  EXPECT_TRUE(Near(target.PixelAt(300, 100), kRed));
}

TEST(FontCache, AssetNamesNeverLeaveTheFontFolder) {
  EXPECT_EQ(FontCache::ResolvePath("DejaVuSans-Bold"), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_EQ(FontCache::ResolvePath("DejaVuSerif.ttf"), "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
  // An empty name, a path or an unknown font gives the default font's path, not an error.
  for (const char* name : {"", "../../etc/passwd", "/etc/passwd", "NoSuchFont"}) {
    EXPECT_EQ(FontCache::ResolvePath(name), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf") << name;
  }
  EXPECT_FALSE(SpriteFile::ValidName("../secret"));
  EXPECT_FALSE(SpriteFile::ValidName("a/b"));
  EXPECT_TRUE(SpriteFile::ValidName("tile_round-2"));
}

TEST(OffscreenTarget, SavesAPngOfItsFullSize) {
  OffscreenTarget target(1080, 1920);
  ASSERT_TRUE(target.Valid());
  FontCache fonts;
  Painter painter(target.Surface(), fonts, "/nonexistent");
  painter.Clear(kBlack);
  painter.FillBox({540, 960, 100, 100, 0}, 0, kRed);
  painter.Execute();
  const testsupport::ScratchDirectory scratch("glossring-offscreen");
  const std::string path = scratch.File("offscreen_test.png");
  // SavePng returns an error text; an empty one means success.
  ASSERT_EQ(target.SavePng(path), "");
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 1080);
  EXPECT_EQ(loaded->h, 1920);
  SDL_FreeSurface(loaded);
  EXPECT_NE(target.SavePng("/nonexistent-dir/x.png"), "");
}

}  // namespace
}  // namespace engine::raster
