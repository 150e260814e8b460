#pragma once
// The game's resizable desktop window: an accelerated, vsynced renderer showing the design
// canvas letter-boxed, mouse, touch and Escape fed to the world's input, and a loop that runs
// the world's frames at its target frame rate until the window closes or the game quits.

#include "platform/core/World.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/LetterBox.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlEventTranslator.h"

#include <SDL2/SDL_video.h>

#include <memory>
#include <string>

namespace engine::sdl {

class SdlWindow {
 public:
  // Opens a window of width x height pixels titled title; null (and error set) when it cannot.
  static std::unique_ptr<SdlWindow> Open(int width, int height, const std::string& title, FontCache& fonts,
                                         const std::string& spriteFolder, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Runs world until the window is closed or the game quits (or after maxFrames frames when that
  // is not negative); renders every frame into the window.
  void Run(World& world, long long maxFrames = -1);
  // Handles one SDL event; false once it asks to end the program.
  bool Handle(const SDL_Event& event, World& world);
  // Draws world's scene into the window and shows it.
  void Present(World& world);

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, FontCache& fonts, const std::string& spriteFolder);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<Painter> painter_;  // its textures go before the renderer
  LetterBox box_;
  SdlEventTranslator translator_;
};

}  // namespace engine::sdl
