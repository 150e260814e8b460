// Layout boxes and the scroll view placing their children, and the text truncation flag
// measured against the label's rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/widgets/GridLayout.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextMetrics.h"
#include "platform/widgets/VerticalLayout.h"

namespace engine {
namespace {

// Builds a widget tree in a fresh world for each test, lets the layout, scroll view or label act
// on it, and compares the result with numbers worked out by hand. Some tests call Arrange
// directly, others step the world and let the frame do it. Expected positions are those of a
// child's centre, measured from its parent's centre with y upwards, while pointer positions are
// screen pixels with y downwards. The text measure hook is shared beyond one test, so a test that
// sets it has to clear it.
class LayoutTest : public ::testing::Test {
 protected:
  Ref<SceneObject> MakeBox(Vector2 size) {
    auto box = world_.CreateObject("Box");
    box->SetSize(size);
    return box;
  }
  Ref<SceneObject> AddChild(const Ref<SceneObject>& box, Vector2 size, float scale = 1.0f) {
    auto child = world_.CreateObject("Child", box);
    child->SetSize(size);
    child->SetLocalScale({scale, scale, 1});
    // The z of 7 is a marker: expected positions repeat it, so a layout that overwrote depth would
    // fail.
    child->SetLocalPosition({0, 0, 7});
    return child;
  }

  World world_;
};

TEST_F(LayoutTest, VerticalListStacksActiveChildrenFromTheTop) {
  auto box = MakeBox({400, 1000});
  auto layout = box->AddComponent<VerticalLayout>();
  layout->SetSpacing(10);
  layout->SetPadding({0, 0, 20, 0});
  auto a = AddChild(box, {100, 100});
  auto hidden = AddChild(box, {100, 100});
  hidden->SetActive(false);
  auto b = AddChild(box, {200, 100}, 0.5f);  // 50 high as placed
  auto c = AddChild(box, {100, 40});
  world_.Step();  // arranged before the first frame
  // The box's top is at 500; less 20 of padding and half of 100 gives 430. The hidden child takes
  // neither room nor spacing, so b follows at 345 and c at 290.
  EXPECT_EQ(a->LocalPosition(), (Vector3{0, 500 - 20 - 50, 7}));
  EXPECT_EQ(b->LocalPosition(), (Vector3{0, 430 - 50 - 10 - 25, 7}));
  EXPECT_EQ(c->LocalPosition(), (Vector3{0, 345 - 25 - 10 - 20, 7}));

  layout->SetAlignment(LayoutAlignment::UpperLeft);
  layout->Arrange();
  // The left edge is -200 and half of a is 50, giving -150; b is 200 wide but scaled by 0.5, so it
  // lands on the same x.
  EXPECT_EQ(a->LocalPosition().x, -150.0f);
  EXPECT_EQ(b->LocalPosition().x, -150.0f);
  layout->SetAlignment(LayoutAlignment::UpperRight);
  layout->Arrange();
  EXPECT_EQ(c->LocalPosition().x, 150.0f);

  hidden->SetActive(true);  // shown later: the next frame puts it in line, after `a`
  world_.Step();
  EXPECT_EQ(hidden->LocalPosition().y, 430 - 50 - 10 - 50.0f);
  // The shown child takes 320, which pushes b from 345 down to 235 without an explicit Arrange.
  EXPECT_EQ(b->LocalPosition().y, 320 - 50 - 10 - 25.0f);
}

TEST_F(LayoutTest, FittedVerticalListGrowsDownKeepingItsTopEdge) {
  auto box = MakeBox({400, 186});
  box->SetLocalPosition({0, 653.2003f, 0});
  auto layout = box->AddComponent<VerticalLayout>();
  layout->SetFitHeight(true);
  for (int i = 0; i < 5; ++i) AddChild(box, {100, 100});
  // The position is the box's centre, so its top lies half of 186 above it. Growing to 500 must
  // lower the centre by 157 to keep that edge.
  const float top = 653.2003f + 93.0f;
  EXPECT_FLOAT_EQ(layout->Arrange(), 500.0f);
  EXPECT_EQ(box->Size().y, 500.0f);
  EXPECT_FLOAT_EQ(box->LocalPosition().y + 250.0f, top);
  EXPECT_FLOAT_EQ(box->GetChild(0)->LocalPosition().y, 200.0f);
  layout->Arrange();  // stable once fitted
  EXPECT_FLOAT_EQ(box->LocalPosition().y + 250.0f, top);
}

TEST_F(LayoutTest, GridFillsRowsOfCellsFromTheTopLeft) {
  auto box = MakeBox({400, 400});
  auto grid = box->AddComponent<GridLayout>();
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 20});
  grid->SetColumns(3);
  std::vector<Ref<SceneObject>> children;
  for (int i = 0; i < 7; ++i) children.push_back(AddChild(box, {5, 5}));
  grid->Arrange();
  struct Expected {
    float x;
    float y;
  };
  // The first centre is -200 + 50 across and 200 - 25 up. Columns then advance by 100 + 10 and
  // rows drop by 50 + 20; the seventh child starts a third row.
  const Expected expected[] = {{-150, 175}, {-40, 175}, {70, 175}, {-150, 105},
                               {-40, 105},  {70, 105},  {-150, 35}};
  for (std::size_t i = 0; i < children.size(); ++i) {
    EXPECT_EQ(children[i]->LocalPosition(), (Vector3{expected[i].x, expected[i].y, 7})) << i;
    // The grid replaces each child's own 5 by 5 size with the cell size.
    EXPECT_EQ(children[i]->Size(), (Vector2{100, 50}));
  }

  grid->SetColumns(0);  // as many as fit: (400 + 10) / 110 = 3
  EXPECT_EQ(grid->EffectiveColumns(), 3);
  grid->SetSpacing({0, 0});
  EXPECT_EQ(grid->EffectiveColumns(), 4);
  grid->SetColumns(2);
  grid->SetAlignment(LayoutAlignment::UpperCenter);  // block of 210 centred
  grid->Arrange();
  // Spacing is still zero here, so two columns span 200 and their centres fall 50 to either side.
  EXPECT_EQ(children[0]->LocalPosition().x, -50.0f);
  EXPECT_EQ(children[1]->LocalPosition().x, 50.0f);
}

TEST_F(LayoutTest, ScrollViewDragsContentWithTheFingerWithinItsEdges) {
  auto window = MakeBox({400, 400});
  auto scroll = window->AddComponent<ScrollView>();
  auto content = AddChild(window, {400, 1000});
  // Half the window minus half the content is 200 - 500 = -300; with the bottom edges aligned it
  // is +300, the other limit.
  content->SetLocalPosition({0, -300, 0});  // top edge at the window's top
  scroll->SetContent(content);

  // Each pointer event gets its own frame, so the view sees a press, four moves and a release in
  // sequence.
  auto drag = [&](Vector2 from, Vector2 to) {
    auto& input = world_.GetInput();
    input.PushPointerDown(0, from);
    world_.Step();
    for (int i = 1; i <= 4; ++i) {
      input.PushPointerMove(0, from + (to - from) * (static_cast<float>(i) / 4.0f));
      world_.Step();
    }
    input.PushPointerUp(0, to);
    world_.Step();
  };
  drag({540, 960}, {540, 860});  // finger up 100 px: content moves up 100 units
  EXPECT_FLOAT_EQ(content->LocalPosition().y, -200.0f);
  EXPECT_FALSE(scroll->IsDragging());
  drag({540, 1100}, {540, 400});  // up past the bottom edge: stops at +300
  // The finger travels 700, which from -200 would reach 500 without the limit.
  EXPECT_FLOAT_EQ(content->LocalPosition().y, 300.0f);
  drag({540, 800}, {700, 1500});  // horizontal is off; down past the top edge: stops at -300
  EXPECT_FLOAT_EQ(content->LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(content->LocalPosition().y, -300.0f);

  scroll->SetClamped(false);
  scroll->ScrollBy({50, -50});
  // Unclamped, the content may pass the -300 edge by the full 50.
  EXPECT_FLOAT_EQ(content->LocalPosition().y, -350.0f);
}

TEST_F(LayoutTest, ScrollViewContentIsTouchedOnlyInsideTheWindow) {
  auto window = MakeBox({400, 400});  // screen 340..740 across, 760..1160 down
  window->AddComponent<ScrollView>();
  // Centred on the window, the content covers 460 to 1460 down the screen, so the second tap at
  // 500 hits its rectangle but misses the window.
  auto content = AddChild(window, {400, 1000});
  int clicks = 0;
  content->AddComponent<Button>()->OnClick().AddListener([&clicks] { ++clicks; });
  auto tap = [&](Vector2 at) {
    world_.GetInput().PushPointerDown(0, at);
    world_.Step();
    world_.GetInput().PushPointerUp(0, at);
    world_.Step();
  };
  tap({540, 960});  // inside the window
  EXPECT_EQ(clicks, 1);
  tap({540, 500});  // on the content, but above the window: hidden, so not touched
  EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutTest, TextIsTruncatedOnceItNoLongerFitsItsBox) {
  auto object = world_.CreateObject("DebugLine");
  object->SetSize({110, 30});  // 20 characters a line, two lines of 12 at size 10
  auto text = object->AddComponent<Text>();
  text->SetFontSize(10);
  struct Case {
    const char* text;
    bool wrap;
    bool truncated;
  };
  // The cases sit on the limits: 20 characters fill a line exactly and 21 overflow it, while a
  // third line needs 36 of the 30 available.
  const Case cases[] = {
      {"", true, false},
      {"one line that fits", true, false},
      {"first line of text__ and a second one", true, false},
      {"first line of text__ and a second one___ and a third", true, true},
      {"a\nb\nc", true, true},
      {"twenty one characters", false, true},  // no wrapping: too wide
      {"twenty characters ok", false, false},
  };
  for (const Case& c : cases) {
    text->SetText(c.text);
    text->SetWrapLines(c.wrap);
    EXPECT_EQ(text->IsTruncated(), c.truncated) << c.text;
  }

  // Real font metrics from a renderer decide instead of the model.
  text->SetText("x");
  // A height of 500 overflows the box even for one letter, so only the hook can cause this result.
  TextMetrics::SetHook([](const TextLayoutRequest&) { return Vector2{10, 500}; });
  EXPECT_TRUE(text->IsTruncated());
  TextMetrics::SetHook(nullptr);
  EXPECT_FALSE(text->IsTruncated());
}

}  // namespace
}  // namespace engine
