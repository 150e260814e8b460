#include "platform/run/WindowRun.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/OpenAlAudioBackend.h"
#include "platform/audio/Vibration.h"
#include "platform/raster/FontMetricsHook.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlVideoStart.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <future>
#include <iostream>
#include <memory>
#include <string>

namespace engine::run {

int WindowRun::Run(const RunSettings& settings) {
  // The environment is settled first, while this is the only thread: setting a variable
  // beside a thread reading one is not safe.
  engine::OpenAlAudioBackend::QuietLibraryLog();
  engine::sdl::SdlVideoStart video;
  // The sound device opens while SDL connects to the display: each waits on its own server.
  // (Where no thread can start, it opens when asked for.)
  auto sound = std::async(std::launch::async | std::launch::deferred,
                          [] { return engine::OpenAlAudioBackend::OpenOrNull(); });
  std::string failure;
  const bool videoUp = video.Start(failure);
  std::unique_ptr<engine::AudioBackend> device = sound.get();
  video.Restore();  // the sound thread has ended, and no other has started yet
  if (!videoUp) {
    std::cerr << settings.programName << ": no display (" << failure
              << "); run it headless instead: " << settings.programName << " --headless --drive\n";
    return 1;
  }
  int exitCode = 0;
  engine::sdl::SdlHaptics haptics;
  engine::Vibration::SetHook([&haptics](std::int64_t milliseconds) {
    haptics.Vibrate(static_cast<int>(std::min<std::int64_t>(milliseconds, 60'000)));
  });
  // Real sound on the default device; the null back end (one log line) when none opens.
  engine::AudioBackend::SetCurrent(std::move(device));
  {
    engine::raster::FontCache fonts;
    engine::raster::FontMetricsHook metrics(fonts);
    engine::World world(engine::World::ClockKind::System);
    world.GetApplication().SetPlatform("Linux");
    std::string error;
    const auto renderer = engine::sdl::RendererChoice::Parse(settings.renderer).value_or(engine::sdl::RendererKind::Auto);
    auto window = engine::sdl::SdlWindow::Open(settings.windowWidth, settings.windowHeight, settings.windowTitle, fonts,
                                               settings.spriteFolder, renderer, error);
    if (!window) {
      std::cerr << settings.programName << ": " << error << "; run it headless instead: " << settings.programName
                << " --headless --drive\n";
      exitCode = 1;
    } else {
      settings.buildScene(world);
      window->Run(world, settings.quitAfterFrames);
    }
  }
  // The scene (and its audio sources) is gone; now the device and the haptics can go.
  engine::AudioBackend::SetCurrent(nullptr);
  engine::Vibration::SetHook({});
  SDL_Quit();
  return exitCode;
}

}  // namespace engine::run
