/*
 * Checks how a requested renderer and the machine's graphics decide the renderer to use, and that
 * renderer names survive a round trip through Name and Parse. Auto yields the GPU when a device
 * exists and software drawing is not forced; an explicit request is kept even where the machine
 * points the other way.
 */
#include "platform/sdl/RendererChoice.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(RendererChoice, AutoTakesTheGpuOnlyWhereOpenGlWouldNotRunOnTheCpu) {
  struct Case {
    RendererKind requested;
    MachineGraphics machine;
    RendererKind chosen;
  };
  // Each machine is written as {gpuDevice, softwareForced}.
  const Case cases[] = {
      {RendererKind::Auto, {true, false}, RendererKind::Gpu},
      {RendererKind::Auto, {false, false}, RendererKind::Software},  // a virtual display, a container
      {RendererKind::Auto, {true, true}, RendererKind::Software},    // Mesa told to rasterise on the CPU
      {RendererKind::Gpu, {false, true}, RendererKind::Gpu},         // forced either way
      {RendererKind::Software, {true, false}, RendererKind::Software},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RendererChoice::Resolve(c.requested, c.machine), c.chosen)
        << RendererChoice::Name(c.requested) << " gpu=" << c.machine.gpuDevice
        << " forced=" << c.machine.softwareForced;
  }
}

TEST(RendererChoice, NamesParseBackAndAnythingElseIsRefused) {
  for (RendererKind kind : {RendererKind::Auto, RendererKind::Gpu, RendererKind::Software}) {
    EXPECT_EQ(RendererChoice::Parse(RendererChoice::Name(kind)), kind);
  }
  EXPECT_FALSE(RendererChoice::Parse("opengl"));
  EXPECT_FALSE(RendererChoice::Parse(""));
}

}  // namespace
}  // namespace engine::sdl
