// The software canvas with its cached shapes and pre-coloured text against SDL's own renderer
// drawing the same frame from triangles and colour-modulated text: the same picture within
// anti-aliasing at the edges.
#include "platform/raster/OffscreenTarget.h"
#include "platform/raster/Painter.h"
#include "platform/raster/PixelCanvas.h"
#include "platform/raster/ShapeBitmaps.h"
#include "platform/raster/SoftwareDrawing.h"
#include "platform/sdl/RendererDrawing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>

namespace engine::raster {
namespace {

constexpr SDL_Color kInk{40, 44, 60, 255};
constexpr SDL_Color kAccent{240, 140, 60, 255};
constexpr SDL_Color kShade{0, 0, 0, 115};
constexpr SDL_Color kGlass{255, 255, 255, 90};

// Everything the game draws: plain, rounded and turned boxes, translucent discs and a shade,
// text in two alignments and a turned label, a thick line with round caps and joins.
void DrawFrame(Painter& painter) {
  painter.Clear(SDL_Color{220, 230, 250, 255});
  painter.FillBox({540, 700, 960, 960, 0}, 480, kGlass);         // the ring's disc
  painter.FillBox({300, 300, 400, 240, 0}, 60, kAccent);         // a rounded button
  painter.FillBox({780, 300, 300, 300, 0}, 150, kInk);           // a tile
  painter.FillBox({540, 1200, 500, 120, 12}, 40, kAccent);       // a card mid-shake
  TextStyle centred{"DejaVuSans-Bold", 64, SDL_Color{255, 255, 255, 255}, TextAlign::Center,
                    TextVerticalAlign::Middle, true};
  painter.DrawText("Play", centred, Placement{300, 300, 400, 240, 0});
  TextStyle left{"DejaVuSans", 44, kInk, TextAlign::Left, TextVerticalAlign::Top, true};
  painter.DrawText("A word that wraps at the width of its box", left, Placement{540, 1500, 700, 300, 0});
  painter.DrawText("Turned", centred, Placement{540, 1200, 500, 120, 12});
  PolylineStyle line;
  line.startWidth = 40;
  line.endWidth = 40;
  line.startColor = kAccent;
  line.endColor = SDL_Color{200, 60, 40, 255};
  line.cornerVertices = 8;
  line.capVertices = 8;
  painter.DrawPolyline({{200, 800}, {540, 600}, {880, 900}, {600, 1000}}, line);
  painter.SetClip(100, 1650, 400, 80);  // a scroll view's window onto its content
  painter.FillBox({300, 1700, 600, 300, 0}, 50, kAccent);
  painter.DrawText("Clipped", left, Placement{300, 1700, 600, 100, 0});
  painter.ClearClip();
  painter.FillBox({540, 960, 1080, 1920, 0}, 0, kShade);  // a popup's shade
  painter.FillBox({540, 1750, 800, 200, 0}, 60, SDL_Color{255, 255, 255, 255});
}

// Channels of a and b apart by more than tolerance, over the whole frame.
double ShareDifferent(const OffscreenTarget& a, const OffscreenTarget& b, int tolerance) {
  long long different = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const SDL_Color p = a.PixelAt(x, y);
      const SDL_Color q = b.PixelAt(x, y);
      if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance) {
        ++different;
      }
    }
  }
  return static_cast<double>(different) / (static_cast<double>(a.Width()) * a.Height());
}

TEST(SoftwareDrawing, CachedShapesAndTextMatchTheTriangleRendererWithinAntiAliasing) {
  FontCache fonts;
  OffscreenTarget cached(1080, 1920);
  OffscreenTarget reference(1080, 1920);
  ASSERT_TRUE(cached.Valid() && reference.Valid());
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(reference.Surface());
  ASSERT_NE(sdl, nullptr);
  {
    engine::sdl::RendererDrawing* drawing = nullptr;
    Painter triangles(fonts, [&](TextBitmapCache& text) {
      auto made = std::make_unique<engine::sdl::RendererDrawing>(sdl, text, "/nonexistent");
      drawing = made.get();
      return made;
    });
    DrawFrame(triangles);
    triangles.Execute();
    drawing->Show();  // the renderer keeps its picture in a texture until shown
    SDL_RenderFlush(sdl);
  }
  SDL_DestroyRenderer(sdl);

  Painter painter(cached.Surface(), fonts, "/nonexistent");
  DrawFrame(painter);
  painter.Execute();
  if (const char* dump = std::getenv("GLOSSRING_DUMP")) {
    // A look for whoever asked; a dump that fails changes nothing of the test.
    (void)cached.SavePng(std::string(dump) + "/cached.png");
    (void)reference.SavePng(std::string(dump) + "/reference.png");
  }
  // Edges differ by anti-aliasing, a pixel wide; everything else agrees closely.
  EXPECT_LT(ShareDifferent(cached, reference, 12), 0.01);
  EXPECT_LT(ShareDifferent(cached, reference, 64), 0.002);

  // Drawn again from the caches, the frame is the same to the last bit.
  OffscreenTarget first(1080, 1920);
  SDL_BlitSurface(cached.Surface(), nullptr, first.Surface(), nullptr);
  DrawFrame(painter);
  painter.Execute();
  EXPECT_EQ(ShareDifferent(cached, first, 0), 0.0);
}

TEST(SoftwareDrawing, ShapesAreMadeOncePerSizeAndColour) {
  FontCache fonts;
  OffscreenTarget target(400, 400);
  TextBitmapCache text(fonts);
  SoftwareDrawing drawing(target.Surface(), text, "/nonexistent");
  const auto box = [](SDL_Rect rect, int radius, SDL_Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Box;
    op.rect = rect;
    op.radius = radius;
    op.color = color;
    return op;
  };
  // Four boxes of one radius and colour share one disc; another colour makes another.
  drawing.Run({box({0, 0, 100, 50}, 20, kAccent), box({200, 0, 60, 180}, 20, kAccent),
               box({0, 200, 40, 40}, 20, kAccent), box({200, 200, 100, 100}, 20, kInk)});
  EXPECT_EQ(drawing.Shapes().Count(), 2u);
  drawing.Run({box({0, 0, 100, 50}, 20, kAccent)});
  EXPECT_EQ(drawing.Shapes().Count(), 2u);
}

TEST(SoftwareDrawing, AClippedBoxOverTheWholeTargetHidesOnlyItsClip) {
  FontCache fonts;
  OffscreenTarget target(200, 200);
  Painter painter(target.Surface(), fonts, "/nonexistent");
  painter.Clear(kInk);
  painter.SetClip(50, 50, 100, 100);
  painter.FillBox({100, 100, 400, 400, 0}, 0, kAccent);
  painter.ClearClip();
  painter.Execute();
  const SDL_Color outside = target.PixelAt(20, 20);
  const SDL_Color inside = target.PixelAt(100, 100);
  EXPECT_EQ(outside.r, kInk.r);
  EXPECT_EQ(inside.r, kAccent.r);
  EXPECT_EQ(target.PixelAt(150, 100).r, kInk.r);  // the clip's right edge is exclusive
}

// A translucent line is one shape: where its segments overlap (round joins, a sharp bend) each
// pixel is blended once, as along the segments, not once per segment; every edge pixel of a
// line of two segments is as if each were drawn alone, wherever the other does not reach.
TEST(SoftwareDrawing, ATranslucentLineIsBlendedOnceWhereItsSegmentsMeet) {
  FontCache fonts;
  OffscreenTarget target(400, 400);
  Painter painter(target.Surface(), fonts, "/nonexistent");
  painter.Clear(SDL_Color{0, 0, 0, 255});
  PolylineStyle line;
  line.startWidth = line.endWidth = 40;
  line.startColor = line.endColor = SDL_Color{255, 255, 255, 128};
  line.capVertices = 8;
  painter.DrawPolyline({{50, 350}, {200, 50}, {350, 350}}, line);
  painter.Execute();
  const SDL_Color along = target.PixelAt(125, 200);
  EXPECT_GT(along.r, 100);
  EXPECT_LT(along.r, 160);
  for (const SDL_Point join : {SDL_Point{200, 50}, SDL_Point{200, 64}, SDL_Point{192, 58}, SDL_Point{208, 58}}) {
    EXPECT_EQ(target.PixelAt(join.x, join.y).r, along.r) << join.x << "," << join.y;
  }
  // Far from the bend, the picture is each segment's own.
  OffscreenTarget alone(400, 400);
  PixelCanvas canvas(alone.Surface());
  canvas.Fill(SDL_Rect{0, 0, 400, 400}, SDL_Color{0, 0, 0, 255});
  Segment first;
  first.a = SDL_FPoint{50, 350};
  first.b = SDL_FPoint{200, 50};
  first.radiusA = first.radiusB = 20.0f;
  first.colorA = first.colorB = line.startColor;
  canvas.DrawSegment(first);
  for (int y = 150; y < 400; ++y) {
    for (int x = 0; x < 200; ++x) ASSERT_EQ(target.PixelAt(x, y).r, alone.PixelAt(x, y).r) << x << "," << y;
  }
}

// The solid run inside a segment of one colour is filled without the per-pixel path; drawn
// through that path instead (a colour too close to see apart), every pixel comes out the same.
TEST(PixelCanvas, TheFilledInsideOfASegmentMatchesItsPixelByPixelCoverage) {
  const SDL_FPoint ends[][2] = {{{20, 100}, {380, 100}},  // level
                                {{200, 10}, {200, 390}},  // upright
                                {{30, 40}, {360, 350}},   // diagonal
                                {{10, 300}, {390, 250}},  // shallow
                                {{150, 380}, {170, 20}}}; // steep, upwards
  for (const auto& end : ends) {
    OffscreenTarget fast(400, 400);
    OffscreenTarget exact(400, 400);
    Segment segment;
    segment.a = end[0];
    segment.b = end[1];
    segment.radiusA = 17.3f;
    segment.radiusB = 9.6f;  // tapering, as lines from a start width to an end width do
    segment.colorA = segment.colorB = SDL_Color{240, 140, 60, 200};
    PixelCanvas(fast.Surface()).DrawSegment(segment);
    segment.colorB.r += 1;  // a colour change too small to see takes the per-pixel path
    PixelCanvas(exact.Surface()).DrawSegment(segment);
    EXPECT_EQ(ShareDifferent(fast, exact, 1), 0.0) << end[0].x << "," << end[0].y;
  }
}

// Copies that skip clear margins and fill solid runs change no pixel against reading them all.
TEST(PixelCanvas, CopiesByRowSpansMatchCopiesOfEveryPixel) {
  for (const SDL_Color color : {SDL_Color{240, 140, 60, 255}, SDL_Color{255, 255, 255, 90}}) {
    std::shared_ptr<Bitmap> indexed = ShapeBitmaps::RoundedBox(150, 90, 40.0f, color);
    Bitmap plain(indexed->width, indexed->height);
    plain.pixels = indexed->pixels;
    ASSERT_FALSE(indexed->spans.empty());
    OffscreenTarget fast(200, 200);
    OffscreenTarget exact(200, 200);
    for (OffscreenTarget* target : {&fast, &exact}) {
      PixelCanvas canvas(target->Surface());
      canvas.Fill(SDL_Rect{0, 0, 200, 200}, SDL_Color{22, 26, 38, 255});
      canvas.SetClip(SDL_Rect{10, 0, 170, 190});
      // Whole, cut by the clip, and a part of it (as a corner is drawn).
      canvas.Blit(target == &fast ? *indexed : plain, SDL_Rect{0, 0, 150, 90}, -20, 5);
      canvas.Blit(target == &fast ? *indexed : plain, SDL_Rect{0, 0, 150, 90}, 100, 120);
      canvas.Blit(target == &fast ? *indexed : plain, SDL_Rect{75, 45, 75, 45}, 60, 60);
    }
    EXPECT_EQ(ShareDifferent(fast, exact, 0), 0.0) << int(color.a);
  }
}

TEST(PixelCanvas, FarOffAndBrokenCoordinatesDrawNothing) {
  OffscreenTarget target(64, 64);
  PixelCanvas canvas(target.Surface());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Segment segment;
  segment.a = SDL_FPoint{-1e30f, 10.0f};
  segment.b = SDL_FPoint{1e30f, 1e29f};
  segment.radiusA = segment.radiusB = 5.0f;
  canvas.DrawSegment(segment);
  segment.a = SDL_FPoint{nan, 0.0f};
  canvas.DrawSegment(segment);
  const Bitmap dot(2, 2);
  canvas.BlitTransformed(dot, SDL_FRect{1e30f, -1e30f, 1e30f, 4.0f}, 30.0f, SDL_FPoint{0, 0});
  canvas.BlitTransformed(dot, SDL_FRect{nan, 0.0f, 4.0f, 4.0f}, nan, SDL_FPoint{0, 0});
  canvas.Fill(SDL_Rect{-2000000000, -5, 2000000000, 10}, SDL_Color{255, 0, 0, 255});
  EXPECT_EQ(target.PixelAt(32, 40).r, 0);
}

TEST(PixelCanvas, BlendingIsExactAtBothEnds) {
  for (std::uint32_t d : {0x00000000u, 0xFF123456u, 0xFFFFFFFFu, 0x80402010u}) {
    EXPECT_EQ(PixelCanvas::Over(0u, d), d);                      // clear leaves the destination
    EXPECT_EQ(PixelCanvas::Over(0xFF102030u, d), 0xFF102030u);   // opaque replaces it
  }
  // Half-covering black halves white, rounded.
  EXPECT_EQ(PixelCanvas::Over(0x80000000u, 0xFFFFFFFFu), 0xFF7F7F7Fu);
}

}  // namespace
}  // namespace engine::raster
