/*
 * Builds small scenes of boxes, lines and text, renders them offscreen and checks pixels to see
 * what ended up on top, hidden, clipped, turned or faded. Most positions are given in screen
 * pixels and converted to world space through the main camera, so probe points use the same
 * numbers as the layout. The probe helper renders the world anew on each read, so a test can
 * change an object and check the effect straight away.
 */
#include "platform/raster/OffscreenRenderer.h"
#include "platform/raster/SceneRenderer.h"

#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LineRenderer.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

#include <gtest/gtest.h>

namespace engine::raster {
namespace {

const Color kRed(1, 0, 0);
const Color kGreen(0, 1, 0);
const Color kBlue(0, 0, 1);

class SceneRendererTest : public testing::Test {
 protected:
  LogCapture quiet;
  World world;
  FontCache fonts;
  OffscreenRenderer renderer{fonts, "/nonexistent"};

  // A coloured box at screen centre (sx, sy) of w x h design pixels.
  Ref<SceneObject> Box(const std::string& name, float sx, float sy, float w, float h, Color color,
                       Ref<SceneObject> parent = {}) {
    auto object = world.CreateObject(name, parent);
    // This is a world position, so a child box also stands at (sx, sy) and not at an offset from
    // its parent. Its size is still scaled by the parent's scale.
    object->SetPosition(Camera::Main().ScreenToWorld(Vector3(sx, sy, 0)));
    object->SetSize(Vector2(w, h));
    object->AddComponent<Image>()->SetColor(color);
    return object;
  }
  SDL_Color At(int x, int y) {
    renderer.Render(world);
    return renderer.Target().PixelAt(x, y);
  }
  // Alpha is ignored, and each channel may be off by up to 7.
  static bool Is(SDL_Color pixel, Color color) {
    const SDL_Color want = SceneRenderer::ToSdl(color);
    return std::abs(pixel.r - want.r) < 8 && std::abs(pixel.g - want.g) < 8 && std::abs(pixel.b - want.b) < 8;
  }
};

TEST_F(SceneRendererTest, ParentsBeforeChildrenAndLaterSiblingsOnTop) {
  auto parent = Box("Parent", 300, 300, 200, 200, kRed);
  Box("Child", 300, 300, 100, 100, kGreen, parent);
  Box("Sibling", 340, 300, 40, 40, kBlue);  // a later root covers the child
  // The parent spans x 200 to 400, the child 250 to 350 and the sibling 320 to 360, so the three
  // probes meet one, two and three layers.
  EXPECT_TRUE(Is(At(220, 300), kRed));
  EXPECT_TRUE(Is(At(270, 300), kGreen));
  EXPECT_TRUE(Is(At(340, 300), kBlue));
}

TEST_F(SceneRendererTest, AScrollViewShowsItsContentOnlyInsideItsRectangle) {
  auto window = world.CreateObject("Window");
  window->SetPosition(Camera::Main().ScreenToWorld(Vector3(540, 960, 0)));
  window->SetSize(Vector2(400, 400));
  window->AddComponent<ScrollView>();
  Box("Content", 540, 960, 400, 1000, kGreen, window);
  Box("After", 100, 100, 50, 50, kBlue);  // drawing after the scroll view is not clipped
  EXPECT_TRUE(Is(At(540, 960), kGreen));
  EXPECT_TRUE(Is(At(540, 1150), kGreen));
  // The content spans y 460 to 1460 but the window only 760 to 1160, so this point and the next
  // lie on the content and outside the window.
  EXPECT_EQ(At(540, 500).g, SceneRenderer::kBackground.g) << "content above the window is hidden";
  EXPECT_EQ(At(540, 1400).g, SceneRenderer::kBackground.g) << "content below the window is hidden";
  EXPECT_TRUE(Is(At(100, 100), kBlue));
}

TEST_F(SceneRendererTest, InactiveObjectsDisabledComponentsAndTemplatesAreNotDrawn) {
  auto hidden = Box("Hidden", 100, 100, 50, 50, kRed);
  Box("UnderHidden", 200, 100, 50, 50, kRed, hidden);
  hidden->SetActive(false);
  auto disabled = Box("Disabled", 300, 100, 50, 50, kRed);
  disabled->GetComponent<Image>()->SetEnabled(false);
  auto templ = world.CreateTemplate("Template");
  templ->SetSize(Vector2(1080, 1920));
  templ->AddComponent<Image>()->SetColor(kRed);
  // The first three columns probe the hidden box, its child and the disabled one. No box stands at
  // 540, which leaves that probe to the template.
  for (int x : {100, 200, 300, 540}) {
    const SDL_Color pixel = At(x, 100);
    EXPECT_EQ(pixel.r, SceneRenderer::kBackground.r) << x;
    EXPECT_EQ(pixel.b, SceneRenderer::kBackground.b) << x;
  }
}

TEST_F(SceneRendererTest, LinesBelowZeroDrawBehindTheirSiblingsButAboveTheParent) {
  auto ring = Box("Ring", 540, 960, 800, 800, kRed);
  auto holder = world.CreateObject("Holder", ring);
  auto line = holder->AddComponent<LineRenderer>();
  line->SetPositions(
      {Camera::Main().ScreenToWorld(Vector3(300, 960, 0)), Camera::Main().ScreenToWorld(Vector3(800, 960, 0))});
  line->SetStartWidth(40);
  line->SetEndWidth(40);
  line->SetStartColor(kBlue);
  line->SetEndColor(kBlue);
  Box("Tile", 540, 960, 100, 100, kGreen, ring);  // added after the line, yet the line must stay behind it
  // The holder and the tile are both children of the ring. The line covers y 940 to 980 from x 300
  // to 800, and the tile x 490 to 590, so x = 400 shows the line without the tile.
  line->SetSortingOrder(-1);
  EXPECT_TRUE(Is(At(540, 960), kGreen));
  EXPECT_TRUE(Is(At(400, 960), kBlue));
  EXPECT_TRUE(Is(At(400, 1100), kRed));
  line->SetSortingOrder(1);  // above: over the tiles
  EXPECT_TRUE(Is(At(540, 960), kBlue));
}

TEST_F(SceneRendererTest, ScaleRotationAndRoundedCornersFollowTheObject) {
  auto parent = world.CreateObject("Scaled");
  parent->SetLocalScale(Vector3(2, 2, 1));
  auto bar = Box("Bar", 540, 960, 200, 20, kGreen, parent);  // drawn 400 x 40
  // Scaled, the bar spans x 340 to 740; at its own size it would end at 640 and miss this point.
  EXPECT_TRUE(Is(At(730, 960), kGreen));
  bar->SetLocalEulerAngles(Vector3(0, 0, 90));  // upright
  // Upright, the bar spans y 760 to 1160 and only x 520 to 560.
  EXPECT_TRUE(Is(At(540, 770), kGreen));
  EXPECT_FALSE(Is(At(730, 960), kGreen));
  bar->SetLocalEulerAngles(Vector3());
  bar->GetComponent<Image>()->SetRoundedRectangle(10);  // 20 px corners once scaled
  // The corner's arc is centred on (360, 960). This point is 18 pixels off on both axes, about 25
  // away and past the radius of 20.
  EXPECT_FALSE(Is(At(342, 942), kGreen));
  EXPECT_TRUE(Is(At(360, 960), kGreen));
}

TEST_F(SceneRendererTest, TextIsDrawnWhereItsAlignmentPutsIt) {
  auto object = world.CreateObject("Label");
  object->SetPosition(Camera::Main().ScreenToWorld(Vector3(540, 300, 0)));
  object->SetSize(Vector2(1000, 200));
  auto text = object->AddComponent<Text>();
  text->SetText("Glossring");
  text->SetFontSize(80);
  text->SetColor(Color::White());
  // Renders again and returns the first and last columns with a bright pixel, or -1 for both when
  // there is none. The background's red must stay at 128 or below, or empty columns would count as
  // lit.
  auto litColumns = [&] {
    renderer.Render(world);
    int first = -1;
    int last = -1;
    for (int x = 0; x < 1080; ++x) {
      for (int y = 200; y < 400; ++y) {
        if (renderer.Target().PixelAt(x, y).r > 128) {
          if (first < 0) first = x;
          last = x;
          break;
        }
      }
    }
    return std::pair{first, last};
  };
  text->SetAlignment(TextAlignment::MiddleLeft);
  auto [leftStart, leftEnd] = litColumns();
  // The box spans x 40 to 1040; the slack of 20 pixels leaves room for the blank margin beside a
  // glyph.
  EXPECT_GE(leftStart, 40);
  EXPECT_LT(leftStart, 60);
  text->SetAlignment(TextAlignment::MiddleRight);
  auto [rightStart, rightEnd] = litColumns();
  EXPECT_LE(rightEnd, 1040);
  EXPECT_GT(rightEnd, 1020);
  // Alignment may move the line but not change its width.
  EXPECT_NEAR(rightEnd - rightStart, leftEnd - leftStart, 2);
}

TEST_F(SceneRendererTest, AnOpacityScalesTheAlphaOfEverythingItsSubtreeDraws) {
  struct Case {
    float parent;
    float child;
    float seen;  // the share of the child's colour over the background
  };
  // Opacities multiply down the tree: 0.5 on the parent and 0.5 on the child leave 0.25.
  const Case cases[] = {{1.0f, 1.0f, 1.0f}, {0.5f, 1.0f, 0.5f}, {0.5f, 0.5f, 0.25f}, {0.0f, 1.0f, 0.0f}};
  Ref<SceneObject> parent = world.CreateObject("Parent");
  Ref<SceneObject> child = Box("Child", 300, 300, 100, 100, Color(1, 1, 1), parent);
  for (const Case& c : cases) {
    parent->SetOpacity(c.parent);
    child->SetOpacity(c.child);
    const SDL_Color pixel = At(300, 300);
    const float background = SceneRenderer::kBackground.r;
    // A white box moves red from the background towards 255 by the seen share, so a share of 0
    // must give the background itself.
    EXPECT_NEAR(pixel.r, background + (255.0f - background) * c.seen, 2.0f) << c.parent << " x " << c.child;
  }
}

}  // namespace
}  // namespace engine::raster
