#pragma once
// Puts only the areas of a GL window's back buffer that changed on screen, through GLX's
// GLX_MESA_copy_sub_buffer, instead of swapping the whole buffer. A window shown this way is never
// swapped, and a copy leaves the back buffer as it is, so the back buffer keeps the whole picture
// from one frame to the next: a frame draws only what changed, straight into it, and copies that.
//
// A software GL (Mesa's drisw) takes the window's size only when the buffers are swapped, and
// copies whatever area it is asked for out of its buffer: an area past a buffer of the old size
// would be read beyond its end. So a copy is made only while the buffer is known to be the
// output's size; after a resize the window swaps once, and the size the driver then takes is
// checked against the window's before the next copy.
//
// SDL hands out no GLX handles, so they are taken from the GLX library SDL loaded, and only when
// the renderer's context is the one GLX has current (an EGL context, another platform or a
// driver without the extension gets no presenter, and the window swaps as usual).

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine::sdl {

class SubBufferPresent {
 public:
  // A presenter for renderer's window (its context current, as it is once made), or null where
  // its GL cannot copy part of the back buffer.
  static std::unique_ptr<SubBufferPresent> For(SDL_Renderer* renderer);
  ~SubBufferPresent();
  SubBufferPresent(const SubBufferPresent&) = delete;
  SubBufferPresent& operator=(const SubBufferPresent&) = delete;

  // Draws what the renderer holds back and puts areas (output pixels, origin top left) of the
  // back buffer on screen. False, showing nothing, when the back buffer may not be the output's
  // size (the window was resized): the caller swaps instead and draws the next frame whole.
  [[nodiscard]] bool Show(const std::vector<SDL_Rect>& areas);
  // The buffers were swapped: the next Show checks the size of the buffer first.
  void Swapped() { sized_.reset(); }

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned int* value);
  SubBufferPresent(SDL_Renderer* renderer, void* library, void* display, unsigned long drawable, CopySubBuffer copy,
                   QueryDrawable query);
  // The window's size as the display has it now.
  SDL_Point DisplayedSize() const;

  SDL_Renderer* renderer_;
  void* library_;  // held so the functions stay loaded
  void* display_;
  unsigned long drawable_;
  CopySubBuffer copy_;
  QueryDrawable query_;
  std::optional<SDL_Point> sized_;  // the back buffer's size, once known
};

}  // namespace engine::sdl
