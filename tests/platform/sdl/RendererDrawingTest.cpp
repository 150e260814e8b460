// The GPU path keeps its picture (in a texture, or in a back buffer that is never swapped) and
// redraws only what changed: drawn through SDL's own software renderer (which draws into
// textures as a GPU does), a frame redrawn within its changed area shows exactly what drawing it
// whole shows, also where texts changed and the list grew, and a clear or a clip inside the area
// stays inside it.
#include "platform/sdl/RendererDrawing.h"

#include "platform/raster/DrawDamage.h"
#include "platform/raster/FontCache.h"
#include "platform/raster/OffscreenTarget.h"
#include "platform/raster/Painter.h"
#include "platform/raster/TextBitmapCache.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace engine::sdl {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

raster::DrawOp Clear(SDL_Color color) {
  raster::DrawOp op;
  op.kind = raster::DrawOp::Kind::Clear;
  op.color = color;
  return op;
}

raster::DrawOp Box(SDL_Rect rect, SDL_Color color, int radius = 0) {
  raster::DrawOp op;
  op.kind = raster::DrawOp::Kind::Box;
  op.rect = rect;
  op.color = color;
  op.radius = radius;
  return op;
}

raster::DrawOp Clip(SDL_Rect rect) {
  raster::DrawOp op;
  op.kind = raster::DrawOp::Kind::Clip;
  op.rect = rect;
  return op;
}

class RendererDrawingTest : public testing::Test {
 protected:
  // A renderer drawing into its own surface, standing for a window's back buffer.
  struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
  };
  // What the back buffer shows after drawing each list of frames in turn, the later ones only
  // within area when it is given, the picture kept as keeping says.
  std::vector<std::uint32_t> Shown(const std::vector<raster::DrawList>& frames, const SDL_Rect* area,
                                   PictureKeeping keeping = PictureKeeping::Texture) {
    return Shown(frames, area ? std::vector<SDL_Rect>{*area} : std::vector<SDL_Rect>{}, keeping);
  }
  // The same, the later frames drawn within each of areas (none: whole).
  std::vector<std::uint32_t> Shown(const std::vector<raster::DrawList>& frames, const std::vector<SDL_Rect>& areas,
                                   PictureKeeping keeping) {
    Target target;
    EXPECT_TRUE(target.renderer) << SDL_GetError();
    {
      RendererDrawing drawing(target.renderer, text, "/nonexistent", keeping);
      EXPECT_TRUE(drawing.DrawsWithin());
      for (std::size_t i = 0; i < frames.size(); ++i) {
        if (keeping == PictureKeeping::Texture) {
          // A swapped back buffer holds nothing between frames: whatever it had is not the picture.
          SDL_SetRenderDrawColor(target.renderer, 1, 2, 3, 255);
          SDL_RenderClear(target.renderer);
        }
        if (i > 0 && !areas.empty()) {
          for (const SDL_Rect& area : areas) drawing.RunWithin(frames[i], area);
        } else {
          drawing.Run(frames[i]);
        }
        drawing.Show();
        SDL_RenderPresent(target.renderer);
      }
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y) {
      std::memcpy(pixels.data() + y * kWidth, static_cast<Uint8*>(target.surface->pixels) + y * target.surface->pitch,
                  kWidth * 4);
    }
    return pixels;
  }

  raster::FontCache fonts;
  raster::TextBitmapCache text{fonts};
};

TEST_F(RendererDrawingTest, AFrameRedrawnWithinItsChangeShowsWhatAWholeRedrawShows) {
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Color red{200, 20, 20, 255};
  const SDL_Color glass{20, 20, 200, 128};
  // A box far from the change, which a redraw of the area leaves out.
  const raster::DrawOp aside = Box({2, 30, 10, 10}, red);
  const raster::DrawList before = {Clear(white), Box({4, 4, 30, 20}, red, 4), Box({20, 10, 30, 30}, glass), aside};
  // The translucent box moves by a few pixels; everything it left and entered lies in area.
  const raster::DrawList after = {Clear(white), Box({4, 4, 30, 20}, red, 4), Box({24, 12, 30, 30}, glass), aside};
  const SDL_Rect area{20, 10, 34, 32};
  for (const PictureKeeping keeping : {PictureKeeping::Texture, PictureKeeping::BackBuffer}) {
    EXPECT_EQ(Shown({before, after}, &area, keeping), Shown({after}, nullptr, keeping)) << static_cast<int>(keeping);
  }
}

// Texts are drawn from textures, smoothly placed at fractions of a pixel, and only where they
// reach an area: redrawn within the areas where the lists differ, a changed text, a text spilling
// past its box, a turned one and a letter put into the list show what a whole redraw shows.
TEST_F(RendererDrawingTest, ChangedTextsRedrawnWithinTheirAreasShowWhatAWholeRedrawShows) {
  const auto record = [this](const char* wide, const char* turned, bool letter) {
    raster::OffscreenTarget target(kWidth, kHeight);
    raster::Painter painter(target.Surface(), fonts, "/nonexistent");
    painter.Clear({255, 255, 255, 255});
    painter.FillBox({80.0f, 60.0f, 20.0f, 20.0f, 0.0f}, 4.0f, {200, 20, 20, 255});
    raster::TextStyle style;
    style.font = "DejaVuSans";
    style.size = 11.3f;
    style.color = {20, 20, 200, 255};
    style.align = raster::TextAlign::Center;
    style.wrap = false;
    painter.DrawText(wide, style, {40.3f, 12.6f, 20.0f, 14.0f});
    if (letter) painter.DrawText("Q", style, {140.0f, 100.0f, 14.0f, 14.0f});
    style.wrap = true;
    painter.DrawText(turned, style, {110.5f, 70.2f, 50.0f, 30.0f, 33.0f});
    return painter.Recorded();
  };
  const raster::DrawList before = record("wider than its box", "turned text", false);
  const raster::DrawList after = record("wide past the box", "turned lines", true);
  ASSERT_NE(before.size(), after.size());
  std::vector<SDL_Rect> areas;
  ASSERT_TRUE(raster::DrawDamage::ChangedAreas(before, after, {kWidth, kHeight}, areas));
  ASSERT_FALSE(areas.empty());
  for (const PictureKeeping keeping : {PictureKeeping::Texture, PictureKeeping::BackBuffer}) {
    EXPECT_EQ(Shown({before, after}, areas, keeping), Shown({after}, nullptr, keeping)) << static_cast<int>(keeping);
  }
}

TEST_F(RendererDrawingTest, AClearAndAClipInsideTheAreaStayInsideIt) {
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Color black{0, 0, 0, 255};
  const SDL_Color green{0, 180, 0, 255};
  const raster::DrawList before = {Clear(white)};
  // The whole target would go black and green, but only the area is drawn again.
  const raster::DrawList after = {Clear(black), Clip({0, 0, kWidth, kHeight}), Box({0, 0, kWidth, kHeight}, green),
                                  Clip({0, 0, 0, 0}), Box({0, 0, kWidth, kHeight}, black)};
  const SDL_Rect area{8, 8, 16, 16};
  const std::vector<std::uint32_t> whiteFrame = Shown({before}, nullptr);
  const std::vector<std::uint32_t> greenFrame = Shown({{Clear(green)}}, nullptr);
  for (const PictureKeeping keeping : {PictureKeeping::Texture, PictureKeeping::BackBuffer}) {
    const std::vector<std::uint32_t> shown = Shown({before, after}, &area, keeping);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t at = static_cast<std::size_t>(y * kWidth + x);
        const bool inside = x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
        ASSERT_EQ(shown[at], inside ? greenFrame[at] : whiteFrame[at]) << x << "," << y << " " << static_cast<int>(keeping);
      }
    }
  }
}

}  // namespace
}  // namespace engine::sdl
