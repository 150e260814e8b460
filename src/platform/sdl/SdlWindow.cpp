#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/SceneRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine::sdl {
namespace {

constexpr SDL_Color kBars{0, 0, 0, 255};

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(int width, int height, const std::string& title, FontCache& fonts,
                                           const std::string& spriteFolder, std::string& error) {
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // No GPU (a virtual display, a remote session): fall back to the software renderer.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, fonts, spriteFolder));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, FontCache& fonts, const std::string& spriteFolder)
    : window_(window),
      renderer_(renderer),
      painter_(std::make_unique<Painter>(renderer, fonts, spriteFolder)),
      box_(1, 1) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  box_ = LetterBox(w, h);
}

SdlWindow::~SdlWindow() {
  painter_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

bool SdlWindow::Handle(const SDL_Event& event, World& world) {
  // Pointer positions come in window points; the renderer may have more pixels (high DPI).
  int windowW = 0;
  int windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  const float pointScale = windowW > 0 ? static_cast<float>(box_.WindowWidth()) / static_cast<float>(windowW) : 1.0f;
  SDL_Event scaled = event;
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    scaled.button.x = static_cast<Sint32>(static_cast<float>(event.button.x) * pointScale);
    scaled.button.y = static_cast<Sint32>(static_cast<float>(event.button.y) * pointScale);
  } else if (event.type == SDL_MOUSEMOTION) {
    scaled.motion.x = static_cast<Sint32>(static_cast<float>(event.motion.x) * pointScale);
    scaled.motion.y = static_cast<Sint32>(static_cast<float>(event.motion.y) * pointScale);
  }
  const auto action = translator_.Translate(scaled, box_);
  if (!action) return true;
  Input& input = world.GetInput();
  const Vector2 at{action->position.x, action->position.y};
  switch (action->kind) {
    case InputAction::Kind::PointerDown: input.PushPointerDown(action->pointerId, at); break;
    case InputAction::Kind::PointerMove: input.PushPointerMove(action->pointerId, at); break;
    case InputAction::Kind::PointerUp: input.PushPointerUp(action->pointerId, at); break;
    case InputAction::Kind::Back: input.PushKeyDown(Key::Back); break;
    case InputAction::Kind::Resized: {
      int w = 0;
      int h = 0;
      SDL_GetRendererOutputSize(renderer_, &w, &h);
      box_ = LetterBox(w, h);
      break;
    }
    case InputAction::Kind::Quit: return false;
  }
  return true;
}

void SdlWindow::Present(World& world) {
  painter_->SetTransform(box_.Scale(), box_.OffsetX(), box_.OffsetY());
  SceneRenderer::Draw(world, *painter_);
  painter_->FillBars(kBars, box_.WindowWidth(), box_.WindowHeight());
  SDL_RenderPresent(renderer_);
}

void SdlWindow::Run(World& world, long long maxFrames) {
  world.SetRenderHook([this](World& w) { Present(w); });
  Uint64 nextFrame = SDL_GetPerformanceCounter();
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  bool running = true;
  for (long long frame = 0; running && !world.GetApplication().QuitRequested(); ++frame) {
    if (maxFrames >= 0 && frame >= maxFrames) break;
    SDL_Event event;
    while (SDL_PollEvent(&event)) running = Handle(event, world) && running;
    if (!running) break;
    world.Step();
    // Vsync paces most displays; this keeps to the target rate where it does not (virtual displays).
    const int rate = std::max(1, world.GetApplication().TargetFrameRate());
    nextFrame += frequency / static_cast<Uint64>(rate);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (nextFrame > now) {
      SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000 / frequency));
    } else if (now - nextFrame > frequency / 4) {
      nextFrame = now;  // fell far behind (a stall): do not race to catch up
    }
  }
  world.SetRenderHook({});
}

}  // namespace engine::sdl
