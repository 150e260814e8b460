#include "platform/web/WebRun.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/OpenAlAudioBackend.h"
#include "platform/audio/Vibration.h"
#include "platform/core/Key.h"
#include "platform/headless/SceneCommands.h"
#include "platform/raster/FontMetricsHook.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/web/CanvasAreas.h"
#include "platform/web/FrameDue.h"
#include "platform/web/LoopClock.h"
#include "platform/web/LoopPace.h"
#include "platform/web/SleepingAudioBackend.h"
#include "platform/web/StoreSync.h"

#include <AL/alc.h>
#include <SDL2/SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

// The page's side of the run (page.js): vibration, and what a page does once the game has quit.
EM_JS(void, web_vibrate, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});
EM_JS(void, web_game_quit, (), {
  if (Module.onGameQuit) Module.onGameQuit();
});
EM_JS(void, web_first_frame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});
EM_JS(int, web_page_hidden, (), { return document.hidden ? 1 : 0; });
// What the player does and what happens to the page wakes a loop that idles on a timer, and a
// touch or key wakes the sleeping audio too, before the game hears of it (capture, on the window).
// A finger or mouse moving comes many times a frame, so it calls in only while the loop idles.
EM_JS(void, web_listen_for_wake, (), {
  function listen(target, names, touched, onlyIdle) {
    names.forEach(function (name) {
      target.addEventListener(name, function () {
        if (!onlyIdle || Module['webLoopIdle']) _web_wake(touched);
      }, { capture: true, passive: true });
    });
  }
  listen(window, ['pointerdown', 'touchstart', 'mousedown', 'keydown'], 1, false);
  listen(window, ['wheel', 'resize'], 0, false);
  listen(window, ['pointermove'], 0, true);
  listen(document, ['visibilitychange'], 0, false);
});
EM_JS(void, web_loop_idles, (int idles), { Module['webLoopIdle'] = idles != 0; });

// The ALC_SOFT_pause_device calls of emscripten's OpenAL: the audio context suspended and the
// library's scheduling timer stopped, then both back.
extern "C" void emscripten_alcDevicePauseSOFT(ALCdevice* device);
extern "C" void emscripten_alcDeviceResumeSOFT(ALCdevice* device);

namespace engine::web {
namespace {

// Everything the page's game holds. It lives as long as the page: the browser calls back into
// it after Run has returned.
struct Session {
  Session(const run::RunSettings& settings, bool drivenRun)
      : world(drivenRun ? nullptr : MakeLoopClock(clock)), driven(drivenRun) {
    world.GetApplication().SetPlatform("WebGL");
    std::string error;
    window = sdl::SdlWindow::Open(settings.windowWidth, settings.windowHeight, settings.windowTitle, fonts,
                                  settings.spriteFolder, sdl::RendererKind::Software, error);
    if (!window) {
      std::cerr << settings.programName << ": " << error << "\n";
      return;
    }
    FollowCanvas();
  }

  // The real clock's seconds, as the loop reads them.
  static double Now() { return emscripten_get_now() / 1000.0; }
  static std::unique_ptr<Clock> MakeLoopClock(LoopClock*& clock) {
    auto made = std::make_unique<LoopClock>(&Now);
    clock = made.get();
    return made;
  }

  raster::FontCache fonts;
  raster::FontMetricsHook metrics{fonts};
  LoopClock* clock = nullptr;  // the world's, when the real clock runs it (null: the simulated clock)
  World world;  // null clock: the simulated one
  std::unique_ptr<sdl::SdlWindow> window;
  headless::Driver driver;  // made before the scene, so `log` answers what start-up wrote
  FrameDue due;
  LoopPace pace;
  SleepingAudioBackend* audio = nullptr;  // the current back end, when it is the page's own
  bool driven;
  bool ended = false;  // the game quit and its loop is gone
  bool backHeld = false;
  std::string answer;

  // Draws at the canvas's size in device pixels, following resizes, rotation and zoom.
  void FollowCanvas() {
    bool emptied = false;
    window->DrawOwnFrame(CanvasPixels(emptied), SendCanvasAreas);
    if (emptied) window->Redraw();
  }
};

Session* session = nullptr;

void PaceLoop(LoopPace::Timing timing, int framesPerSecond) {
  if (timing == LoopPace::Timing::Unchanged) return;
  web_loop_idles(timing == LoopPace::Timing::AnimationFrame ? 0 : 1);
  if (timing == LoopPace::Timing::AnimationFrame) {
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  } else {
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, LoopPace::TimerInterval(timing, framesPerSecond));
  }
}

ALCdevice* AudioDevice() {
  ALCcontext* context = alcGetCurrentContext();
  return context != nullptr ? alcGetContextsDevice(context) : nullptr;
}

void Frame(void*) {
  Session& s = *session;
  s.FollowCanvas();
  if (!s.window->HandlePending(s.world) || s.world.GetApplication().QuitRequested()) {
    emscripten_cancel_main_loop();
    s.ended = true;
    web_game_quit();
    return;
  }
  if (s.driven) {
    // Time moves only through the driver; the page shows what it left.
    s.window->Present(s.world);
    return;
  }
  const int rate = std::max(1, s.world.GetApplication().TargetFrameRate());
  const double now = Session::Now();
  const int frames = s.due.TakeUpTo(now, rate, s.pace.MostFramesPerCallback(rate));
  if (frames == 0) return;
  const long long presented = s.window->PresentedFrames();
  for (int i = 0; i < frames; ++i) {
    // Frames run together each begin when they were due, the last now.
    s.clock->BeginNextAt(now - static_cast<double>(frames - 1 - i) / rate);
    s.world.Step();
    if (s.backHeld) {
      // The browser's back is one press: held for the frame that took it.
      s.world.GetInput().PushKeyHeld(Key::Back, false);
      s.backHeld = false;
    }
  }
  if (s.audio) s.audio->AfterFrame(s.world.GetClock().Time());
  PaceLoop(s.pace.AfterFrame(s.window->PresentedFrames() != presented, web_page_hidden() != 0, frames), rate);
}

}  // namespace

int WebRun::Run(const run::RunSettings& settings) {
  StoreSync::Start();
  Vibration::SetHook([](std::int64_t milliseconds) {
    web_vibrate(static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, 10'000)));
  });
  // Web Audio behind OpenAL; the page resumes it at the first touch, as browsers require. On the
  // real clock its device sleeps through silence; the driver's runs keep it as it is.
  std::unique_ptr<AudioBackend> audio = OpenAlAudioBackend::OpenOrNull();
  SleepingAudioBackend* sleeping = nullptr;
  if (!settings.drive && AudioDevice() != nullptr) {
    auto made = std::make_unique<SleepingAudioBackend>(
        std::move(audio), [] { emscripten_alcDevicePauseSOFT(AudioDevice()); },
        [] { emscripten_alcDeviceResumeSOFT(AudioDevice()); });
    sleeping = made.get();
    audio = std::move(made);
  }
  AudioBackend::SetCurrent(std::move(audio));
  session = new Session(settings, settings.drive);
  if (!session->window) return 1;
  session->audio = sleeping;
  const auto extendDriver = settings.buildScene(session->world);
  headless::SceneCommands::Register(session->driver, session->world, {});
  if (extendDriver) extendDriver(session->driver);
  session->world.SetRenderHook([](World& world) {
    const bool first = session->window->PresentedFrames() == 0;
    session->window->Present(world);
    if (first && session->window->PresentedFrames() > 0) web_first_frame();
  });
  // 0: the browser's animation frame paces the loop; Frame keeps the 60 Hz step.
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);
  if (!session->driven) web_listen_for_wake();
  return 0;
}

}  // namespace engine::web

// The driver, for the page's drive function: one command, one line of JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_drive(const char* line) {
  if (!engine::web::session) return "{\"ok\":false,\"error\":\"the game has not started\"}";
  engine::web::session->answer = engine::web::session->driver.Execute(line);
  return engine::web::session->answer.c_str();
}

// A touch, key, wheel, resize or change of visibility (touched: a touch or key, which may ask
// for a sound). A loop on a timer comes back to the next animation frame: resuming the loop
// drops the timer's pending tick.
extern "C" EMSCRIPTEN_KEEPALIVE void web_wake(int touched) {
  engine::web::Session* s = engine::web::session;
  if (!s || s->driven || s->ended) return;
  if (touched != 0 && s->audio) s->audio->Wake(s->world.GetClock().Time());
  if (s->pace.Wake() == engine::web::LoopPace::Timing::AnimationFrame) {
    engine::web::PaceLoop(engine::web::LoopPace::Timing::AnimationFrame, 0);
    emscripten_resume_main_loop();
  }
}

// The browser's back button or the phone's back gesture (page.js catches them in the history).
extern "C" EMSCRIPTEN_KEEPALIVE void web_back() {
  if (!engine::web::session || engine::web::session->backHeld) return;
  engine::web::session->world.GetInput().PushKeyHeld(engine::Key::Back, true);
  engine::web::session->backHeld = true;
  web_wake(0);  // answered in the next display frame, like a touch
}
