#include "platform/raster/BitmapCache.h"
#include "platform/raster/TextBitmapCache.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::raster {
namespace {

std::shared_ptr<Bitmap> Square(int side) { return std::make_shared<Bitmap>(side, side); }

TEST(BitmapCache, EvictsTheLeastRecentlyUsedPastItsByteBudget) {
  const std::size_t one = Square(10)->Bytes() + 1;  // a bitmap and its one-letter key
  BitmapCache cache(3 * one);
  cache.Put("a", Square(10));
  cache.Put("b", Square(10));
  cache.Put("c", Square(10));
  EXPECT_EQ(cache.Count(), 3u);
  ASSERT_TRUE(cache.Find("a"));  // now the most recently used: b is the oldest
  cache.Put("d", Square(10));
  EXPECT_TRUE(cache.Find("a"));
  EXPECT_FALSE(cache.Find("b"));
  EXPECT_TRUE(cache.Find("c") && cache.Find("d"));
  EXPECT_LE(cache.Bytes(), cache.Budget());

  cache.Put("c", Square(15));  // replacing counts the new size only
  EXPECT_EQ(cache.Find("c")->width, 15);
  EXPECT_LE(cache.Bytes(), cache.Budget());

  // One bitmap larger than the whole budget is still kept (it is being drawn), alone.
  cache.Put("huge", Square(100));
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_TRUE(cache.Find("huge"));
  cache.Clear();
  EXPECT_EQ(cache.Bytes(), 0u);
  EXPECT_EQ(cache.Count(), 0u);
}

TEST(BitmapCache, AnEvictedBitmapStaysValidForWhoeverHoldsIt) {
  BitmapCache cache(1);
  std::shared_ptr<const Bitmap> held = [&] {
    cache.Put("a", Square(4));
    return cache.Find("a");
  }();
  cache.Put("b", Square(4));
  EXPECT_FALSE(cache.Find("a"));
  EXPECT_EQ(held->pixels.size(), 16u);
}

TEST(TextBitmapCache, LinesComePreColouredAndAChangingLabelKeepsMemoryFlat) {
  FontCache fonts;
  TextBitmapCache text(fonts, 256u << 10);
  const SDL_Color red{255, 0, 0, 255};
  const SDL_Color halfBlue{0, 0, 255, 128};
  auto redLine = text.Get("Hello", "DejaVuSans", 40, red);
  auto blueLine = text.Get("Hello", "DejaVuSans", 40, halfBlue);
  ASSERT_TRUE(redLine && blueLine);
  EXPECT_NE(redLine, blueLine);
  EXPECT_EQ(text.Get("Hello", "DejaVuSans", 40, red), redLine);  // a hit, not a new bitmap
  // The most covered pixel holds the colour itself (premultiplied: alpha scales it).
  std::uint32_t redMax = 0;
  std::uint32_t blueMax = 0;
  for (std::uint32_t p : redLine->pixels) redMax = std::max(redMax, p);
  for (std::uint32_t p : blueLine->pixels) blueMax = std::max(blueMax, p);
  EXPECT_EQ(redMax, 0xFFFF0000u);
  EXPECT_EQ(blueMax, 0x80000080u);
  EXPECT_FALSE(text.Get("", "DejaVuSans", 40, red));

  // A frame counter drawn for ten thousand frames never grows the cache past its budget.
  for (int frame = 0; frame < 10000; ++frame) {
    ASSERT_TRUE(text.Get("frame " + std::to_string(frame), "DejaVuSans", 40, red));
    ASSERT_LE(text.Cache().Bytes(), text.Cache().Budget());
  }
  EXPECT_GT(text.Cache().Count(), 2u);
}

}  // namespace
}  // namespace engine::raster
