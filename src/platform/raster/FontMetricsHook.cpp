/*
 * Answers the engine's text measuring from opened fonts: the hook wraps the text, takes the widest
 * line as the width and the line skip times the number of lines as the height. The lambda holds
 * the FontCache by reference, so the cache must outlive this object, whose destructor puts an
 * empty hook in its place.
 */
#include "platform/raster/FontMetricsHook.h"

#include "platform/raster/TextWrapper.h"
#include "platform/widgets/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine::raster {

FontMetricsHook::FontMetricsHook(FontCache& fonts) {
  TextMetrics::SetHook([&fonts](const TextLayoutRequest& request) -> Vector2 {
    if (request.text.empty()) return {};
    const int pixelSize = std::max(1, static_cast<int>(std::lround(request.fontSize)));
    TTF_Font* font = fonts.Get(request.font, pixelSize);
    if (!font) return TextMetrics::MeasureWithModel(request);
    const auto lines = TextWrapper::Wrap(request.text, request.wrapWidth, [&](std::string_view line) {
      return static_cast<float>(fonts.Measure(line, request.font, pixelSize).first);
    });
    float widest = 0.0f;
    for (const std::string& line : lines) {
      widest = std::max(widest, static_cast<float>(fonts.Measure(line, request.font, pixelSize).first));
    }
    return {widest, static_cast<float>(TTF_FontLineSkip(font)) * static_cast<float>(lines.size())};
  });
}

FontMetricsHook::~FontMetricsHook() { TextMetrics::SetHook({}); }

}  // namespace engine::raster
