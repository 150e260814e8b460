// The line renderer's point list and its width and colour gradients.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/widgets/LineRenderer.h"

namespace engine {
namespace {

// Checks the point list and the gradients through the public accessors alone. Writes outside the
// list are dropped and reads outside it give a zero vector, so neither changes the count. The
// gradient test needs no world.
TEST(LineRenderer, PointListGrowsShrinksAndIgnoresOutOfRange) {
  World world;
  auto line = world.CreateObject("Tile")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {1, 2, 0});
  line->SetPosition(1, {3, 4, 90});
  line->SetPosition(2, {9, 9, 9});
  line->SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(line->PositionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), (Vector3{3, 4, 90}));
  EXPECT_EQ(line->GetPosition(5), (Vector3{}));
  // A negative count empties the list.
  line->SetPositionCount(-3);
  EXPECT_EQ(line->PositionCount(), 0);
  line->SetPositions({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
  EXPECT_EQ(line->PositionCount(), 3);
  EXPECT_FALSE(line->IsRaycastTarget());
}

TEST(LineRenderer, WidthAndColourRunFromStartToEnd) {
  LineRenderer line;
  line.SetStartWidth(0.15f);
  line.SetEndWidth(0.4f);
  line.SetStartColor({1, 1, 1, 0.5f});
  line.SetEndColor({1, 1, 1, 1});
  EXPECT_FLOAT_EQ(line.WidthAt(0.0f), 0.15f);
  // Halfway is 0.15 + 0.5 * (0.4 - 0.15) = 0.275.
  EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.275f);
  // Positions past 1 hold the end value instead of extrapolating.
  EXPECT_FLOAT_EQ(line.WidthAt(2.0f), 0.4f);
  EXPECT_FLOAT_EQ(line.ColorAt(0.5f).a, 0.75f);
  line.SetCornerVertices(-5);
  EXPECT_EQ(line.CornerVertices(), 0);
}

}  // namespace
}  // namespace engine
