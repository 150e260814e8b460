#include "platform/web/CanvasAreas.h"

#include <emscripten/emscripten.h>

// The size the canvas covers on the page times the pixel ratio, rounded down as SDL rounds it.
EM_JS(int, web_canvas_pixels, (int* size), {
  var canvas = Module['canvas'];
  var box = canvas.getBoundingClientRect();
  var ratio = window.devicePixelRatio || 1;
  var width = Math.max(1, Math.floor(box.width * ratio));
  var height = Math.max(1, Math.floor(box.height * ratio));
  var changed = canvas.width !== width || canvas.height !== height;
  if (changed) {
    canvas.width = width;
    canvas.height = height;
  }
  HEAP32[size >> 2] = width;
  HEAP32[(size >> 2) + 1] = height;
  return changed ? 1 : 0;
});

// One image the size of the frame is kept; each area's rows are copied into it, from the
// frame's B, G, R, A bytes to the image's R, G, B, A, and only that area is put on the canvas.
EM_JS(void, web_put_canvas_areas, (const void* pixels, int width, int height, int pitch, const int* rects,
                                         int count), {
  var canvas = Module['canvas'];
  var frame = Module.webFrame || (Module.webFrame = {});
  if (frame.canvas !== canvas || frame.width !== width || frame.height !== height) {
    frame.context = canvas.getContext('2d');
    frame.image = frame.context.createImageData(width, height);
    frame.pixels = new Int32Array(frame.image.data.buffer);
    frame.canvas = canvas;
    frame.width = width;
    frame.height = height;
  }
  var out = frame.pixels;
  for (var r = 0; r < count; r++) {
    var x = HEAP32[(rects >> 2) + 4 * r];
    var y = HEAP32[(rects >> 2) + 4 * r + 1];
    var w = HEAP32[(rects >> 2) + 4 * r + 2];
    var h = HEAP32[(rects >> 2) + 4 * r + 3];
    if (x < 0) { w += x; x = 0; }
    if (y < 0) { h += y; y = 0; }
    w = Math.min(w, width - x);
    h = Math.min(h, height - y);
    if (w <= 0 || h <= 0) continue;
    for (var row = y; row < y + h; row++) {
      var from = ((pixels + row * pitch) >> 2) + x;
      var to = row * width + x;
      for (var i = 0; i < w; i++) {
        var v = HEAP32[from + i];
        out[to + i] = (v & 0xff00ff00) | ((v >> 16) & 0xff) | ((v & 0xff) << 16) | 0xff000000;
      }
    }
    frame.context.putImageData(frame.image, 0, 0, x, y, w, h);
  }
});

namespace engine::web {

SDL_Point CanvasPixels(bool& changed) {
  int size[2] = {0, 0};
  changed = web_canvas_pixels(size) != 0;
  return SDL_Point{size[0], size[1]};
}

void SendCanvasAreas(SDL_Surface* frame, const std::vector<SDL_Rect>& areas) {
  if (!frame || !frame->pixels || areas.empty()) return;
  static_assert(sizeof(SDL_Rect) == 4 * sizeof(int), "the page reads areas as four ints");
  web_put_canvas_areas(frame->pixels, frame->w, frame->h, frame->pitch, reinterpret_cast<const int*>(areas.data()),
                             static_cast<int>(areas.size()));
}

}  // namespace engine::web
