#pragma once
// The game's resizable desktop window: the design canvas letter-boxed on a GPU renderer
// or on the window's own framebuffer drawn by the software canvas (see RendererChoice); mouse,
// touch and Escape fed to the world's input; a loop that runs the world's frames at its target
// frame rate until the window closes or the game quits. A frame whose picture equals the one on
// screen is neither drawn nor presented, and between frames the loop sleeps in the event wait.

#include "platform/core/World.h"
#include "platform/raster/FontCache.h"
#include "platform/sdl/LetterBox.h"
#include "platform/raster/Painter.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlEventTranslator.h"

#include <SDL2/SDL_video.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl {

class RendererDrawing;
class SubBufferPresent;

class SdlWindow {
 public:
  // Opens a window of width x height pixels titled title drawing with renderer (Auto decides
  // from the machine; a GPU renderer that fails falls back to software); null (and error set)
  // when it cannot.
  static std::unique_ptr<SdlWindow> Open(int width, int height, const std::string& title, raster::FontCache& fonts,
                                         const std::string& spriteFolder, RendererKind renderer, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Runs world until the window is closed or the game quits (or after maxFrames frames when that
  // is not negative); presents every frame that changed.
  void Run(World& world, long long maxFrames = -1);
  // Handles one SDL event; false once it asks to end the program.
  bool Handle(const SDL_Event& event, World& world);
  // Handles every event waiting; false once one asks to end the program.
  bool HandlePending(World& world);
  // Draws world's scene into the window and shows it, when it differs from what is shown.
  void Present(World& world);
  RendererKind Kind() const { return renderer_ ? RendererKind::Gpu : RendererKind::Software; }
  SDL_Window* Window() const { return window_; }
  // Frames drawn and presented so far.
  long long PresentedFrames() const { return presented_; }
  // Draws software frames into a surface of its own of this many pixels and hands each frame's
  // changed areas to send, instead of using SDL's window surface: a page's canvas has more pixels
  // than SDL's surface for it at a high pixel ratio, and SDL would send the whole frame each time.
  // Called again when the size changes.
  using AreaSender = std::function<void(SDL_Surface* frame, const std::vector<SDL_Rect>& areas)>;
  void DrawOwnFrame(SDL_Point pixels, AreaSender send);
  // The next frame is drawn whole: what the display showed is gone.
  void Redraw() { painter_->Invalidate(); }
 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, raster::FontCache& fonts, const std::string& spriteFolder);
  SDL_Point OutputSize() const;
  void AttachSurface();
  // The first write to each page of a new framebuffer costs the system a fresh page: a frame's
  // worth of that is done on a worker while the scene starts, and waited for before drawing.
  void FaultInPixels(SDL_Surface* surface);
  void WaitForPixels();

  SDL_Window* window_;
  SDL_Renderer* renderer_;  // null: software canvas on the window surface
  SDL_Surface* staging_ = nullptr;  // software frames when the window surface has another layout
  std::unique_ptr<SubBufferPresent> subBuffer_;  // the GPU path's present of changed areas only, where it can
  std::unique_ptr<raster::Painter> painter_;     // its textures go before the renderer
  RendererDrawing* drawing_ = nullptr;           // the painter's back end on the GPU path
  LetterBox box_;
  SdlEventTranslator translator_;
  long long presented_ = 0;
  SDL_Point ownFrame_{0, 0};  // zero: frames go to SDL's window surface
  AreaSender sendAreas_;
  std::thread faulting_;
};

}  // namespace engine::sdl
