#include "platform/core/DesignCanvas.h"

#include "platform/base/Log.h"

namespace engine {
namespace {

// A portrait phone canvas until the program says otherwise.
Vector2 g_size{1080.0f, 1920.0f};

}  // namespace

float DesignCanvas::Width() { return g_size.x; }
float DesignCanvas::Height() { return g_size.y; }

void DesignCanvas::Set(float width, float height) {
  if (!(width > 0.0f) || !(height > 0.0f)) {
    Log::Write("DesignCanvas: ignoring a canvas that is not positive in both sides");
    return;
  }
  g_size = {width, height};
}

}  // namespace engine
