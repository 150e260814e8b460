#include "platform/sdl/SubBufferPresent.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_loadso.h>
#include <SDL2/SDL_video.h>

#include <cstring>
#include <string_view>

namespace engine::sdl {
namespace {

// GLX's own types, as the library passes them: Display* and GLXContext are pointers, a
// GLXDrawable is an X id.
using CurrentPointer = void* (*)();
using CurrentDrawable = unsigned long (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);
using GetProcAddress = void (*(*)(const unsigned char* name))();
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxWidth = 0x801D;
constexpr int kGlxHeight = 0x801E;
// The library SDL's X11 video loads for desktop GL.
constexpr const char* kGlxLibrary = "libGL.so.1";

bool Lists(const char* extensions, std::string_view name) {
  if (!extensions) return false;
  std::string_view rest(extensions);
  while (!rest.empty()) {
    const std::size_t end = rest.find(' ');
    if (rest.substr(0, end) == name) return true;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

template <typename Function>
Function Load(void* library, const char* name) {
  return reinterpret_cast<Function>(SDL_LoadFunction(library, name));
}

}  // namespace

std::unique_ptr<SubBufferPresent> SubBufferPresent::For(SDL_Renderer* renderer) {
  const char* video = SDL_GetCurrentVideoDriver();
  SDL_GLContext context = SDL_GL_GetCurrentContext();
  if (!renderer || !video || std::strcmp(video, "x11") != 0 || !context) return nullptr;
  void* library = SDL_LoadObject(kGlxLibrary);
  if (!library) {
    SDL_ClearError();
    return nullptr;
  }
  const auto currentContext = Load<CurrentPointer>(library, "glXGetCurrentContext");
  const auto currentDisplay = Load<CurrentPointer>(library, "glXGetCurrentDisplay");
  const auto currentDrawable = Load<CurrentDrawable>(library, "glXGetCurrentDrawable");
  const auto queryContext = Load<QueryContext>(library, "glXQueryContext");
  const auto queryExtensions = Load<QueryExtensions>(library, "glXQueryExtensionsString");
  const auto getProcAddress = Load<GetProcAddress>(library, "glXGetProcAddressARB");
  const auto queryDrawable = Load<QueryDrawable>(library, "glXQueryDrawable");
  CopySubBuffer copy = nullptr;
  void* display = nullptr;
  unsigned long drawable = 0;
  // The renderer's context must be GLX's current one: SDL may drive GL through EGL instead.
  if (currentContext && currentDisplay && currentDrawable && queryContext && queryExtensions && getProcAddress &&
      queryDrawable && currentContext() == context) {
    display = currentDisplay();
    drawable = currentDrawable();
    int screen = 0;
    if (display && drawable && queryContext(display, context, kGlxScreen, &screen) == 0 &&
        Lists(queryExtensions(display, screen), "GLX_MESA_copy_sub_buffer")) {
      copy = reinterpret_cast<CopySubBuffer>(getProcAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    }
  }
  SDL_ClearError();
  if (!copy) {
    SDL_UnloadObject(library);
    return nullptr;
  }
  return std::unique_ptr<SubBufferPresent>(
      new SubBufferPresent(renderer, library, display, drawable, copy, queryDrawable));
}

SubBufferPresent::SubBufferPresent(SDL_Renderer* renderer, void* library, void* display, unsigned long drawable,
                                   CopySubBuffer copy, QueryDrawable query)
    : renderer_(renderer), library_(library), display_(display), drawable_(drawable), copy_(copy), query_(query) {}

SubBufferPresent::~SubBufferPresent() { SDL_UnloadObject(library_); }

SDL_Point SubBufferPresent::DisplayedSize() const {
  unsigned int width = 0;
  unsigned int height = 0;
  query_(display_, drawable_, kGlxWidth, &width);
  query_(display_, drawable_, kGlxHeight, &height);
  return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

bool SubBufferPresent::Show(const std::vector<SDL_Rect>& areas) {
  // A driver that takes the window's size anew does so as it draws this.
  SDL_RenderFlush(renderer_);
  SDL_Point output{0, 0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  if (!sized_) {
    // The first drawing since a swap made the buffer the window's size of that moment: the
    // display's size now is that one unless the window changed since, and then SDL's differs.
    const SDL_Point displayed = DisplayedSize();
    if (displayed.x != output.x || displayed.y != output.y) return false;
    sized_ = output;
  }
  if (sized_->x != output.x || sized_->y != output.y) return false;
  const SDL_Rect whole{0, 0, output.x, output.y};
  for (const SDL_Rect& area : areas) {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&area, &whole, &inside)) continue;
    // GLX counts rows from the bottom; the copy flushes GL before it reads the buffer.
    copy_(display_, drawable_, inside.x, output.y - inside.y - inside.h, inside.w, inside.h);
  }
  return true;
}

}  // namespace engine::sdl
