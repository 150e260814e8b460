#include "platform/run/HeadlessRun.h"

#include "platform/base/Log.h"
#include "platform/headless/SceneCommands.h"

#ifdef ENGINE_HAS_SDL
#include "platform/raster/FontMetricsHook.h"
#include "platform/raster/LabelFit.h"
#include "platform/raster/OffscreenRenderer.h"
#endif

#include <iostream>
#include <memory>

namespace engine::run {
namespace {

#ifdef ENGINE_HAS_SDL
// `labels SCALE`: every label of this frame checked against its box at SCALE pixels per design
// unit (0.5 is the 540x960 window); the answer lists the labels that do not fit and why.
void RegisterLabelCheck(engine::headless::Driver& driver, engine::World& world, engine::raster::FontCache& fonts) {
  driver.Commands().Add("labels", [&world, &fonts](const engine::headless::DriverCommand& command) {
    command.ExpectArgs(1, 1, "labels SCALE");
    const float scale = static_cast<float>(command.NumberArg(0, 0.05, 8.0));
    nlohmann::ordered_json problems = nlohmann::ordered_json::array();
    const auto labels = engine::raster::LabelFit::Check(world, fonts, scale);
    for (const auto& label : labels) {
      if (label.problems.empty()) continue;
      problems.push_back({{"path", label.path}, {"text", label.text}, {"font", label.font},
                          {"pixels", label.pixelSize}, {"problems", label.problems}});
    }
    return nlohmann::ordered_json{{"checked", labels.size()}, {"problems", problems}};
  });
}

// `thumbnail`: the frame as it stands, in blocks of 40 x 40 design pixels (27 x 48 of them),
// each an [r, g, b] mean; two visits of one screen compare equal within a few units.
void RegisterThumbnail(engine::headless::Driver& driver, engine::World& world,
                       engine::raster::OffscreenRenderer& offscreen) {
  driver.Commands().Add("thumbnail", [&world, &offscreen](const engine::headless::DriverCommand& command) {
    command.ExpectArgs(0, 0, "thumbnail");
    constexpr int kBlock = 40;
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    for (const SDL_Color& c : offscreen.Thumbnail(world, kBlock)) blocks.push_back({c.r, c.g, c.b});
    return nlohmann::ordered_json{{"columns", offscreen.Target().Width() / kBlock}, {"blocks", blocks}};
  });
}
#endif

}  // namespace

int HeadlessRun::Run(const RunSettings& settings) {
  engine::World world(engine::World::ClockKind::Simulated);
  world.GetApplication().SetPlatform("Headless");
#ifdef ENGINE_HAS_SDL
  // Real font metrics and an offscreen renderer, so screenshots and truncation match the window.
  engine::raster::FontCache fonts;
  engine::raster::FontMetricsHook metrics(fonts);
  engine::raster::OffscreenRenderer offscreen(fonts, settings.spriteFolder);
  const engine::headless::SceneCommands::Screenshot screenshot = [&offscreen, &world](const std::string& file) {
    return offscreen.Screenshot(world, file);
  };
#else
  const engine::headless::SceneCommands::Screenshot screenshot;
#endif
  // The driver exists before the scene is built, so `log` also answers what start-up wrote.
  std::unique_ptr<engine::headless::Driver> driver;
  if (settings.drive) driver = std::make_unique<engine::headless::Driver>();
  const auto extendDriver = settings.buildScene(world);

  if (driver) {
    engine::headless::SceneCommands::Register(*driver, world, screenshot);
#ifdef ENGINE_HAS_SDL
    RegisterLabelCheck(*driver, world, fonts);
    RegisterThumbnail(*driver, world, offscreen);
#endif
    if (extendDriver) extendDriver(*driver);
    std::ios::sync_with_stdio(false);
    driver->Run(std::cin, std::cout);
    return 0;
  }

  const long long frames = settings.quitAfterFrames >= 0 ? settings.quitAfterFrames : 1;
  for (long long i = 0; i < frames && !world.GetApplication().QuitRequested(); ++i) world.Step();
  if (!settings.screenshot.empty()) {
    if (!screenshot) {
      std::cerr << settings.programName << ": screenshots need the SDL renderer, which this build lacks\n";
      return 1;
    }
    if (const std::string failure = screenshot(settings.screenshot); !failure.empty()) {
      std::cerr << settings.programName << ": " << failure << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace engine::run
