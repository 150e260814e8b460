#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/RendererDrawing.h"
#include "platform/sdl/SubBufferPresent.h"

#include "platform/base/Log.h"
#include "platform/raster/PixelCanvas.h"
#include "platform/raster/SceneRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <system_error>

namespace engine::sdl {
namespace {

constexpr SDL_Color kBars{0, 0, 0, 255};
// Touching one byte in this many reaches every page.
constexpr std::size_t kPageBytes = 4096;

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(int width, int height, const std::string& title, raster::FontCache& fonts,
                                           const std::string& spriteFolder, RendererKind kind, std::string& error) {
  kind = RendererChoice::Resolve(kind, RendererChoice::Inspect());
  // The software path draws into the window's framebuffer itself; SDL must not put a GPU
  // renderer behind that framebuffer.
  if (kind == RendererKind::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = nullptr;
  if (kind == RendererKind::Gpu) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
      Log::Write(std::string("No GPU renderer (") + SDL_GetError() + "); drawing in software");
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  }
  if (!renderer && !SDL_GetWindowSurface(window)) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, fonts, spriteFolder));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, raster::FontCache& fonts, const std::string& spriteFolder)
    : window_(window), renderer_(renderer), box_(1, 1) {
  if (renderer_) {
    // Where only the changed areas can be put on screen, the back buffer keeps the picture.
    subBuffer_ = SubBufferPresent::For(renderer_);
    const PictureKeeping keeping = subBuffer_ ? PictureKeeping::BackBuffer : PictureKeeping::Texture;
    painter_ = std::make_unique<raster::Painter>(fonts, [&](raster::TextBitmapCache& text) {
      auto drawing = std::make_unique<RendererDrawing>(renderer_, text, spriteFolder, keeping);
      drawing_ = drawing.get();
      return drawing;
    });
  } else {
    painter_ = std::make_unique<raster::Painter>(static_cast<SDL_Surface*>(nullptr), fonts, spriteFolder);
    AttachSurface();
  }
  const SDL_Point size = OutputSize();
  box_ = LetterBox(size.x, size.y);
}

SdlWindow::~SdlWindow() {
  WaitForPixels();
  painter_.reset();
  if (staging_) SDL_FreeSurface(staging_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

SDL_Point SdlWindow::OutputSize() const {
  SDL_Point size{0, 0};
  if (ownFrame_.x > 0) {
    size = ownFrame_;
  } else if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  } else if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    size = SDL_Point{surface->w, surface->h};
  }
  return size;
}

// Points the software painter at the window surface (made anew by SDL after a resize), or at a
// staging surface of the canvas's layout when the window's differs.
void SdlWindow::AttachSurface() {
  WaitForPixels();
  if (staging_) SDL_FreeSurface(staging_);
  staging_ = nullptr;
  if (ownFrame_.x > 0) {
    staging_ = SDL_CreateRGBSurfaceWithFormat(0, ownFrame_.x, ownFrame_.y, 32, SDL_PIXELFORMAT_ARGB8888);
    painter_->Retarget(staging_);
    return;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface && !raster::PixelCanvas::Supports(surface)) {
    staging_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  painter_->Retarget(staging_ ? staging_ : surface);
  FaultInPixels(staging_ ? staging_ : surface);
}

void SdlWindow::FaultInPixels(SDL_Surface* surface) {
  if (!surface || !surface->pixels || surface->h <= 0 || surface->pitch <= 0) return;
  auto* bytes = static_cast<volatile Uint8*>(surface->pixels);
  const std::size_t size = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
  // Writing back what a byte holds changes no pixel; the frame is drawn over it anyway.
  try {
    faulting_ = std::thread([bytes, size] {
      for (std::size_t i = 0; i < size; i += kPageBytes) bytes[i] = bytes[i];
    });
  } catch (const std::system_error&) {
    // No thread to spare: the first frame faults the pages in as it draws.
  }
}

void SdlWindow::WaitForPixels() {
  if (faulting_.joinable()) faulting_.join();
}

bool SdlWindow::Handle(const SDL_Event& event, World& world) {
  if (event.type == SDL_WINDOWEVENT) {
    // Whatever the window showed may be gone: the next frame is drawn whatever it holds.
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !renderer_) AttachSurface();
    painter_->Invalidate();
  }
  // The GPU path's kept picture is lost with the renderer's textures.
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) painter_->Invalidate();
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
    case InputAction::Kind::Back: input.PushKeyHeld(Key::Back, true); break;
    case InputAction::Kind::BackReleased: input.PushKeyHeld(Key::Back, false); break;
    case InputAction::Kind::Resized: {
      const SDL_Point size = OutputSize();
      box_ = LetterBox(size.x, size.y);
      painter_->Invalidate();
      break;
    }
    case InputAction::Kind::Quit: return false;
  }
  return true;
}

void SdlWindow::DrawOwnFrame(SDL_Point pixels, AreaSender send) {
  sendAreas_ = std::move(send);
  if (renderer_ || pixels.x <= 0 || pixels.y <= 0 || (pixels.x == ownFrame_.x && pixels.y == ownFrame_.y)) return;
  ownFrame_ = pixels;
  AttachSurface();
  box_ = LetterBox(pixels.x, pixels.y);
  painter_->Invalidate();
}

bool SdlWindow::HandlePending(World& world) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (!Handle(event, world)) return false;
  }
  return true;
}

void SdlWindow::Present(World& world) {
  WaitForPixels();
  painter_->SetTransform(box_.Scale(), box_.OffsetX(), box_.OffsetY());
  raster::SceneRenderer::Record(world, *painter_);
  painter_->FillBars(kBars, box_.WindowWidth(), box_.WindowHeight());
  if (!painter_->Changed()) {
    painter_->Discard();
    return;
  }
  ++presented_;
  if (renderer_) {
    // Only what changed is drawn into the kept picture; then either only those areas go on
    // screen, or the whole picture fills the back buffer and is swapped in.
    const std::vector<SDL_Rect> areas = painter_->ExecuteChanges();
    if (subBuffer_ && subBuffer_->Show(areas)) return;
    drawing_->Show();
    SDL_RenderPresent(renderer_);
    if (subBuffer_) {
      // The swap makes the driver take the window's new size, and the buffer now drawn into
      // does not hold the picture.
      subBuffer_->Swapped();
      painter_->Invalidate();
    }
    return;
  }
  // The surface keeps the last frame: only what changed is drawn and sent to the display.
  std::vector<SDL_Rect> areas = painter_->ExecuteChanges();
  if (ownFrame_.x > 0) {
    if (!areas.empty() && sendAreas_) sendAreas_(staging_, areas);
    return;
  }
  if (staging_) {
    for (SDL_Rect& area : areas) SDL_BlitSurface(staging_, &area, SDL_GetWindowSurface(window_), &area);
  }
  if (areas.empty()) return;
  SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

void SdlWindow::Run(World& world, long long maxFrames) {
  world.SetRenderHook([this](World& w) { Present(w); });
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 nextFrame = SDL_GetPerformanceCounter();
  bool running = true;
  for (long long frame = 0; running && !world.GetApplication().QuitRequested(); ++frame) {
    if (maxFrames >= 0 && frame >= maxFrames) break;
    // Until the frame is due, sleep in the event wait and take events as they come.
    SDL_Event event;
    while (running) {
      const Uint64 now = SDL_GetPerformanceCounter();
      if (now >= nextFrame) break;
      const auto waitMs = static_cast<int>((nextFrame - now) * 1000 / frequency);
      if (waitMs <= 0) break;
      if (SDL_WaitEventTimeout(&event, waitMs) == 1) running = Handle(event, world);
    }
    if (!running || !HandlePending(world)) break;
    world.Step();
    // A swapping GPU window may also wait for vsync; this keeps every window to the target rate
    // (one that copies only its changed areas does not wait for the display).
    const int rate = std::max(1, world.GetApplication().TargetFrameRate());
    nextFrame += frequency / static_cast<Uint64>(rate);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now > nextFrame && now - nextFrame > frequency / 4) nextFrame = now;  // a stall: do not race to catch up
  }
  world.SetRenderHook({});
}

}  // namespace engine::sdl
