/*
 * Checks how a 1080 x 1920 canvas is fitted into windows of different shapes: one scale, the
 * smaller of the two ratios, and equal bars on the axis with room to spare. Points are then mapped
 * both ways between window pixels and canvas pixels.
 */
#include "platform/sdl/LetterBox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::sdl {
namespace {

struct LetterBoxCase {
  int width, height;
  float scale, offsetX, offsetY;
};

class LetterBoxFit : public testing::TestWithParam<LetterBoxCase> {};

TEST_P(LetterBoxFit, ScalesUniformlyAndCentresTheCanvas) {
  const LetterBoxCase c = GetParam();
  const LetterBox box(c.width, c.height);
  EXPECT_FLOAT_EQ(box.Scale(), c.scale);
  EXPECT_FLOAT_EQ(box.OffsetX(), c.offsetX);
  EXPECT_FLOAT_EQ(box.OffsetY(), c.offsetY);
  // The canvas corners land on the window's edges or on the bars' inner edges.
  const DesignPoint bottomRight = box.DesignToWindow(1080.0f, 1920.0f);
  EXPECT_FLOAT_EQ(bottomRight.x, c.width - c.offsetX);
  EXPECT_FLOAT_EQ(bottomRight.y, c.height - c.offsetY);
}

// For 1000 x 960 the scale is min(1000 / 1080, 960 / 1920) = 0.5, so the canvas is 540 wide and
// (1000 - 540) / 2 = 230 is left on each side.
INSTANTIATE_TEST_SUITE_P(Windows, LetterBoxFit,
                         testing::Values(LetterBoxCase{540, 960, 0.5f, 0.0f, 0.0f},     // exact portrait
                                         LetterBoxCase{1080, 1920, 1.0f, 0.0f, 0.0f},  // full size
                                         LetterBoxCase{1000, 960, 0.5f, 230.0f, 0.0f},  // bars left and right
                                         LetterBoxCase{540, 1160, 0.5f, 0.0f, 100.0f},  // bars top and bottom
                                         LetterBoxCase{1, 1, 1.0f / 1920.0f, 0.5f - 1080.0f / 3840.0f, 0.0f}));

TEST(LetterBox, AMinimisedWindowCountsAsOnePixelAndNeverDividesByZero) {
  // Sizes of zero or less are raised to 1, which keeps the scale above zero and the division by it
  // finite.
  const LetterBox box(0, -5);
  EXPECT_EQ(box.WindowWidth(), 1);
  EXPECT_GT(box.Scale(), 0.0f);
  EXPECT_TRUE(std::isfinite(box.WindowToDesign(0.0f, 0.0f).x));
}

TEST(LetterBox, WindowAndDesignPixelsRoundTripThroughTheBars) {
  const LetterBox box(1000, 960);
  // Past the 230-pixel bar, 270 / 0.5 = 540 and 480 / 0.5 = 960, the centre of the canvas.
  const DesignPoint design = box.WindowToDesign(230.0f + 270.0f, 480.0f);
  EXPECT_FLOAT_EQ(design.x, 540.0f);
  EXPECT_FLOAT_EQ(design.y, 960.0f);
  const DesignPoint back = box.DesignToWindow(design.x, design.y);
  EXPECT_FLOAT_EQ(back.x, 500.0f);
  EXPECT_FLOAT_EQ(back.y, 480.0f);
  // A click on the left bar lies outside the canvas.
  EXPECT_FALSE(box.InsideCanvas(box.WindowToDesign(100.0f, 480.0f)));
  EXPECT_TRUE(box.InsideCanvas(box.WindowToDesign(231.0f, 1.0f)));
  // Normalised input spans the whole window, bars included: 0.5 x 1000 = 500, the same column as
  // above, gives 540.
  const DesignPoint touch = box.NormalisedToDesign(0.5f, 1.0f);
  EXPECT_FLOAT_EQ(touch.x, 540.0f);
  EXPECT_FLOAT_EQ(touch.y, 1920.0f);
}

}  // namespace
}  // namespace engine::sdl
