// Drawing only where a frame changed gives the very picture of drawing it whole: for a band
// whose edge moved by a row, a line that moved, a box that turned, a sprite that moved, texts
// that changed (also spilling past their box, or turned), and operations put in or taken out
// in the middle of the list; changes whose reach is not known (a clip) draw everything.
#include "platform/raster/DrawDamage.h"
#include "platform/raster/DrawListMatch.h"
#include "platform/raster/OffscreenTarget.h"
#include "platform/raster/Painter.h"
#include "platform/raster/TextBitmapCache.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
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
  // Centred, not wrapped, far wider than its 120-pixel box.
  std::string wide = "a shape with three sides";
  SDL_Color wideColor{255, 250, 240, 255};
  // Two lines turned about their box's centre, so neither line turns about its own.
  std::string turned = "three corners";
  float textTurn = 25.0f;
  bool middleBox = true;       // a box between the band and the card
  bool middleLetter = false;   // a letter between the card and the turned box
  float clipWidth = 200.0f;    // the clip around a label in the card
  std::string clipped = "under a clip";
};

void Record(Painter& painter, const Frame& frame) {
  painter.Clear({30, 74, 90, 255});
  painter.FillBox({270.0f, frame.bandTop + 50.0f, 540.0f, 100.0f, 0.0f}, 0.0f, {47, 127, 123, 255});
  if (frame.middleBox) painter.FillBox({480.0f, 380.0f, 40.0f, 40.0f, 0.0f}, 6.0f, {200, 40, 40, 255});
  painter.FillBox({270.0f, 700.0f, 400.0f, 160.0f, 0.0f}, 24.0f, {255, 250, 240, 230});
  TextStyle label;
  label.font = "DejaVuSans";
  label.size = 30.0f;
  label.color = {30, 74, 90, 255};
  label.wrap = false;
  painter.SetClip(120.0f, 640.0f, frame.clipWidth, 50.0f);
  painter.DrawText(frame.clipped, label, {270.0f, 665.0f, 300.0f, 50.0f});
  painter.ClearClip();
  if (frame.middleLetter) painter.DrawText("G", label, {250.0f, 740.0f, 40.0f, 40.0f});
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
  TextStyle wide = style;
  wide.size = 28.0f;
  wide.color = frame.wideColor;
  wide.wrap = false;
  wide.verticalAlign = TextVerticalAlign::Middle;
  painter.DrawText(frame.wide, wide, {270.0f, 430.0f, 120.0f, 40.0f});
  TextStyle turned = wide;
  turned.wrap = true;
  turned.color = {20, 20, 20, 255};
  painter.DrawText(frame.turned, turned, {400.0f, 600.0f, 150.0f, 90.0f, frame.textTurn});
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
      {"text changed", Frame{.text = "Glossary"}, false},
      {"wide text past its box changed", Frame{.wide = "a shape with four sides"}, false},
      {"wide text changed colour", Frame{.wideColor = {255, 179, 64, 255}}, false},
      {"turned text changed", Frame{.turned = "four corners"}, false},
      {"turned text turned further", Frame{.textTurn = 40.0f}, false},
      {"text under a clip changed", Frame{.clipped = "under the clip"}, false},
      {"one box more at the end", Frame{.extraBox = true}, false},
      {"a box taken out of the middle", Frame{.middleBox = false}, false},
      {"a letter put into the middle", Frame{.middleLetter = true}, false},
      {"a letter in, a box out and a line moved",
       Frame{.lineX = 230.0f, .middleBox = false, .middleLetter = true}, false},
      {"a clip widened", Frame{.clipWidth = 260.0f}, true},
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

DrawOp ClearOp() {
  DrawOp clear;
  clear.kind = DrawOp::Kind::Clear;
  return clear;
}

// A square band of the backdrop's green.
DrawOp Band(SDL_Rect rect) {
  DrawOp band;
  band.kind = DrawOp::Kind::Box;
  band.color = {47, 127, 123, 255};
  band.rect = rect;
  return band;
}

TEST(DrawDamage, AMovedBandEdgeRedrawsOnlyTheRowsBetweenTheEdges) {
  const DrawOp before = ClearOp();
  const DrawOp band = Band({0, 300, 540, 100});
  const DrawOp moved = Band({0, 302, 540, 100});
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

// The breathing backdrop is wider than the screen: drifting sideways and down at once, its bands
// change only rows on the screen, never the whole frame.
TEST(DrawDamage, ABandWiderThanTheTargetMovingSidewaysAndDownRedrawsOnlyRows) {
  const DrawOp clear = ClearOp();
  std::vector<SDL_Rect> areas;
  ASSERT_TRUE(DrawDamage::ChangedAreas({clear, Band({-40, 300, 620, 100})}, {clear, Band({-39, 301, 620, 100})},
                                       {540, 960}, areas));
  ASSERT_EQ(areas.size(), 2u);
  for (const SDL_Rect& area : areas) {
    EXPECT_EQ(area.x, 0);
    EXPECT_EQ(area.w, 540);
    EXPECT_EQ(area.h, 1);
  }
  // Many bands moving at once stay strips rather than one box around them all.
  std::vector<DrawOp> before{clear}, after{clear};
  for (int i = 0; i < 48; ++i) {
    before.push_back(Band({-40, i * 20, 620, 20}));
    after.push_back(Band({-40, i * 20 + 1, 620, 20}));
  }
  ASSERT_TRUE(DrawDamage::ChangedAreas(before, after, {540, 960}, areas));
  EXPECT_EQ(areas.size(), 48u) << "two rows a band, but the last band's lower edge is off the target and each "
                                  "other lower edge's row is the next band's upper one, drawn once";
  for (const SDL_Rect& area : areas) EXPECT_EQ(area.h, 1);
}

// Boxes told apart by where they stand, for lists whose changes are plain to see.
DrawList Boxes(std::initializer_list<int> places) {
  DrawList list;
  for (const int x : places) list.push_back(Band({x, 0, 1, 1}));
  return list;
}

TEST(DrawListMatch, FindsTheFewestOperationsTakenOutAndPutIn) {
  using Hunks = std::vector<std::array<std::size_t, 4>>;  // before begin, end; after begin, end
  const struct {
    const char* what;
    DrawList before;
    DrawList after;
    std::optional<Hunks> hunks;
  } cases[] = {
      {"equal lists", Boxes({1, 2, 3}), Boxes({1, 2, 3}), Hunks{}},
      {"one put in the middle", Boxes({1, 2, 3, 4}), Boxes({1, 2, 9, 3, 4}), Hunks{{2, 2, 2, 3}}},
      {"one taken out of the middle", Boxes({1, 2, 3, 4}), Boxes({1, 3, 4}), Hunks{{1, 2, 1, 1}}},
      {"one put first, one changed last", Boxes({1, 2, 3, 4}), Boxes({0, 1, 2, 3, 5}), Hunks{{0, 0, 0, 1}, {3, 4, 4, 5}}},
      {"changes far apart, the middle kept", Boxes({1, 2, 3, 4, 5, 6, 7}), Boxes({1, 8, 3, 4, 5, 9, 6, 7}),
       Hunks{{1, 2, 1, 2}, {5, 5, 5, 6}}},
      {"nothing in common", Boxes({1, 2}), Boxes({3, 4, 5}), Hunks{{0, 2, 0, 3}}},
      {"from nothing", Boxes({}), Boxes({1, 2}), Hunks{{0, 0, 0, 2}}},
      {"more edits than allowed", Boxes({1, 2, 3, 4, 5}), Boxes({6, 7, 8, 9, 10, 11}), std::nullopt},
      {"more put in than allowed", Boxes({1}), Boxes({1, 2, 3, 4, 5, 6, 7, 8}), std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<std::vector<DrawListHunk>> found = DrawListMatch::Hunks(c.before, c.after, 6);
    ASSERT_EQ(found.has_value(), c.hunks.has_value()) << c.what;
    if (!found) continue;
    Hunks got;
    for (const DrawListHunk& h : *found) got.push_back({h.beforeBegin, h.beforeEnd, h.afterBegin, h.afterEnd});
    EXPECT_EQ(got, *c.hunks) << c.what;
  }
}

TEST(DrawDamage, OnlyTheChangedOperationsOfListsOfDifferentLengthsAddAreas) {
  const DrawOp clear = ClearOp();
  std::vector<SDL_Rect> areas;
  // A box put in among boxes far from it: its own reach, nothing of the others.
  ASSERT_TRUE(DrawDamage::ChangedAreas({clear, Band({0, 0, 10, 10}), Band({400, 800, 10, 10})},
                                       {clear, Band({0, 0, 10, 10}), Band({200, 400, 10, 10}), Band({400, 800, 10, 10})},
                                       {540, 960}, areas));
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].x, 198);
  EXPECT_EQ(areas[0].w, 14);
  // A clip put in changes where everything after it may draw.
  DrawOp clip;
  clip.kind = DrawOp::Kind::Clip;
  clip.rect = {0, 0, 100, 100};
  EXPECT_FALSE(DrawDamage::ChangedAreas({clear, Band({0, 0, 10, 10})}, {clear, clip, Band({0, 0, 10, 10})}, {540, 960},
                                        areas));
}

// A text line's reach is worked out from its recorded extent, which must be what is drawn: the
// glyph bitmap's size, for any font, script, size and spacing.
TEST(DrawDamage, ATextLinesExtentIsItsGlyphBitmap) {
  LogCapture quiet;
  FontCache fonts;
  TextBitmapCache bitmaps(fonts);
  OffscreenTarget target(540, 960);
  Painter painter(target.Surface(), fonts, "/nonexistent");
  painter.SetTransform(0.5f, 0.0f, 0.0f);
  for (const char* font : {"DejaVuSans", "Comfortaa", "Inter"}) {
    for (const char* text : {"Glossring", " spaced  out ", "jfy", "Ёжик в тумане", "ﬁ\tW"}) {
      for (const float size : {13.0f, 48.0f, 97.0f}) {
        painter.Clear({0, 0, 0, 255});
        TextStyle style;
        style.font = font;
        style.size = size;
        style.wrap = false;
        painter.DrawText(text, style, {270.0f, 480.0f, 100.0f, 50.0f, 0.0f});
        const DrawList& list = painter.Recorded();
        ASSERT_EQ(list.size(), 2u);
        const DrawOp& line = list[1];
        const std::shared_ptr<const Bitmap> bitmap = bitmaps.Get(line.text, line.font, line.pixelSize, line.color);
        ASSERT_TRUE(bitmap) << font << " " << text;
        EXPECT_EQ(static_cast<float>(bitmap->width), line.area.w) << font << " " << text << " " << size;
        EXPECT_EQ(static_cast<float>(bitmap->height), line.area.h) << font << " " << text << " " << size;
        painter.Discard();
      }
    }
  }
}

}  // namespace
}  // namespace engine::raster
