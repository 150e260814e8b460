// Drawing only where a frame changed gives the very picture of drawing it whole: for a band
// whose edge moved by a row, a line that moved, a box that turned, a sprite that moved; and
// changes whose reach is not known (a text, a different list) draw everything.
#include "platform/raster/DrawDamage.h"
#include "platform/raster/OffscreenTarget.h"
#include "platform/raster/Painter.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace engine::raster {
namespace {

// What a frame holds; each case changes one thing.
struct Frame {
  float bandTop = 300.0f;
  float lineX = 200.0f;
  float turn = 10.0f;
  float spriteX = 400.0f;
  std::string text = "Glossring";
  bool extraBox = false;
};

void Record(Painter& painter, const Frame& frame) {
  painter.Clear({30, 74, 90, 255});
  painter.FillBox({270.0f, frame.bandTop + 50.0f, 540.0f, 100.0f, 0.0f}, 0.0f, {47, 127, 123, 255});
  painter.FillBox({270.0f, 700.0f, 400.0f, 160.0f, 0.0f}, 24.0f, {255, 250, 240, 230});
  painter.FillBox({150.0f, 520.0f, 120.0f, 60.0f, frame.turn}, 12.0f, {255, 179, 64, 200});
  painter.DrawSprite("missing", {frame.spriteX, 150.0f, 60.0f, 60.0f, 0.0f}, {67, 181, 129, 180});
  PolylineStyle line;
  line.startWidth = 6.0f;
  line.endWidth = 18.0f;
  line.startColor = {255, 179, 64, 120};
  line.endColor = {255, 179, 64, 255};
  line.capVertices = 8;
  line.cornerVertices = 8;
  painter.DrawPolyline({{frame.lineX, 800.0f}, {frame.lineX + 80.0f, 860.0f}, {frame.lineX + 40.0f, 920.0f}}, line);
  TextStyle style;
  style.font = "Comfortaa";
  style.size = 48.0f;
  style.color = {255, 255, 255, 255};
  style.align = TextAlign::Center;
  painter.DrawText(frame.text, style, {270.0f, 80.0f, 500.0f, 80.0f});
  if (frame.extraBox) painter.FillBox({100.0f, 100.0f, 20.0f, 20.0f, 0.0f}, 0.0f, {0, 0, 0, 255});
}

bool SamePixels(const OffscreenTarget& a, const OffscreenTarget& b) {
  const SDL_Surface* p = a.Surface();
  const SDL_Surface* q = b.Surface();
  for (int y = 0; y < p->h; ++y) {
    if (std::memcmp(static_cast<const char*>(p->pixels) + y * p->pitch, static_cast<const char*>(q->pixels) + y * q->pitch,
                    static_cast<std::size_t>(p->w) * 4) != 0) {
      return false;
    }
  }
  return true;
}

TEST(DrawDamage, DrawingOnlyTheChangedAreasGivesTheWholeFramesPicture) {
  LogCapture quiet;
  FontCache fonts;
  const struct {
    const char* what;
    Frame next;
    bool whole;  // the whole target is drawn again
  } cases[] = {
      {"band edge one row down", Frame{.bandTop = 301.0f}, false},
      {"line moved", Frame{.lineX = 230.0f}, false},
      {"box turned", Frame{.turn = 40.0f}, false},
      {"sprite moved", Frame{.spriteX = 430.0f}, false},
      {"text changed", Frame{.text = "Glossary"}, true},
      {"one box more", Frame{.extraBox = true}, true},
  };
  for (const auto& c : cases) {
    OffscreenTarget window(540, 960);
    Painter painter(window.Surface(), fonts, "/nonexistent");
    Record(painter, Frame{});
    painter.Execute();
    Record(painter, c.next);
    const std::vector<SDL_Rect> areas = painter.ExecuteChanges();

    OffscreenTarget whole(540, 960);
    Painter reference(whole.Surface(), fonts, "/nonexistent");
    Record(reference, c.next);
    reference.Execute();
    EXPECT_TRUE(SamePixels(window, whole)) << c.what;

    ASSERT_FALSE(areas.empty()) << c.what;
    long long covered = 0;
    for (const SDL_Rect& area : areas) covered += static_cast<long long>(area.w) * area.h;
    if (c.whole) {
      EXPECT_EQ(areas.size(), 1u) << c.what;
      EXPECT_EQ(covered, 540LL * 960) << c.what;
    } else {
      EXPECT_LT(covered, 540LL * 960 / 4) << c.what;
    }
  }
}

TEST(DrawDamage, AMovedBandEdgeRedrawsOnlyTheRowsBetweenTheEdges) {
  DrawOp before;
  before.kind = DrawOp::Kind::Clear;
  DrawOp band;
  band.kind = DrawOp::Kind::Box;
  band.color = {47, 127, 123, 255};
  band.rect = {0, 300, 540, 100};
  DrawOp moved = band;
  moved.rect = {0, 302, 540, 100};
  std::vector<SDL_Rect> areas;
  ASSERT_TRUE(DrawDamage::ChangedAreas({before, band}, {before, moved}, {540, 960}, areas));
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0].y, 300);
  EXPECT_EQ(areas[0].h, 2);
  EXPECT_EQ(areas[1].y, 400);
  EXPECT_EQ(areas[1].h, 2);
  // A list that does not start by painting the whole target cannot be redrawn in parts.
  EXPECT_FALSE(DrawDamage::ChangedAreas({band}, {moved}, {540, 960}, areas));
}

}  // namespace
}  // namespace engine::raster
