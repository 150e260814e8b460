// The window on SDL's dummy video driver (a framebuffer in memory): it draws into its own
// framebuffer when no GPU renderer opens, presents only frames that changed, and draws again
// after anything happened to the window.
#include "platform/sdl/SdlWindow.h"

#include "platform/base/Log.h"
#include "platform/widgets/Image.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Runs SDL's video on the dummy driver for each test. The hint has to come before
// SDL_InitSubSystem, which picks the driver. Windows are locals of the test bodies, so they are
// gone before TearDown closes the subsystem and before the fixture's fonts, which they were opened
// with, are destroyed.
class SdlWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  std::unique_ptr<SdlWindow> Open(RendererKind kind) {
    std::string error;
    auto window = SdlWindow::Open(270, 480, "test", fonts, "/nonexistent", kind, error);
    EXPECT_TRUE(window) << error;
    return window;
  }
  // Copies four bytes at y * pitch + x * 4, so the surface must have 32-bit pixels. A row can be
  // longer than its pixels, hence the pitch, and SDL_GetRGBA undoes the surface's own channel
  // order.
  SDL_Color WindowPixel(SdlWindow& window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window.Window());
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    SDL_Color color;
    SDL_GetRGBA(pixel, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
  }

  LogCapture quiet;
  raster::FontCache fonts;
};

TEST_F(SdlWindowTest, PresentsOnlyFramesThatChange) {
  World world;
  auto window = Open(RendererKind::Software);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Kind(), RendererKind::Software);
  auto box = world.CreateObject("Box");
  box->SetSize(Vector2(1080, 1920));
  box->AddComponent<Image>()->SetColor(Color(1, 0, 0));
  // Gives the running total, so 1, 1, 1 below means that only the first of three frames was
  // presented.
  const auto frame = [&] {
    world.Step();
    window->Present(world);
    return window->PresentedFrames();
  };
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(frame(), 1);
  const SDL_Color shown = WindowPixel(*window, 135, 240);
  EXPECT_EQ(shown.r, 255);
  EXPECT_EQ(shown.g, 0);

  box->GetComponent<Image>()->SetColor(Color(0, 0, 1));
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(WindowPixel(*window, 135, 240).b, 255);
  EXPECT_EQ(frame(), 2);

  // The world does not change here, so the step from 2 to 3 comes from the event alone, and it
  // lasts for one frame.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  EXPECT_TRUE(window->Handle(exposed, world));
  EXPECT_EQ(frame(), 3);
  EXPECT_EQ(frame(), 3);
}

TEST_F(SdlWindowTest, AGpuRendererThatDoesNotOpenFallsBackToSoftware) {
  World world;
  auto window = Open(RendererKind::Gpu);  // the dummy driver has no accelerated renderer
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Kind(), RendererKind::Software);
  world.Step();
  window->Present(world);
  EXPECT_EQ(window->PresentedFrames(), 1);
}

}  // namespace
}  // namespace engine::sdl
