#pragma once
// Puts real font metrics behind the engine's text measuring while it lives, so a label's
// truncation flag agrees with what the renderer draws (same fonts, same line breaking).

#include "platform/raster/FontCache.h"

namespace engine::raster {

class FontMetricsHook {
 public:
  // Measures through fonts until destroyed; then the built-in model is back.
  explicit FontMetricsHook(FontCache& fonts);
  ~FontMetricsHook();
  FontMetricsHook(const FontMetricsHook&) = delete;
  FontMetricsHook& operator=(const FontMetricsHook&) = delete;
};

}  // namespace engine::raster
