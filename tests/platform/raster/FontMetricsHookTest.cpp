/*
 * Checks that text measuring follows the real font for as long as a hook object is in scope, and
 * goes back to the model's sizes once that object is destroyed.
 */
#include "platform/raster/FontMetricsHook.h"

#include "platform/widgets/TextMetrics.h"

#include <gtest/gtest.h>

namespace engine::raster {
namespace {

TEST(FontMetricsHook, MeasuresWithTheRealFontWhileItLivesAndRestoresTheModel) {
  FontCache fonts;
  const TextLayoutRequest oneLine{"Wide words", "DejaVuSans", 40.0f, 0.0f};
  const Vector2 model = TextMetrics::MeasureWithModel(oneLine);
  {
    // The inner braces end the hook's life before the last check, so Measure must then agree with
    // the model size taken at the start.
    FontMetricsHook hook(fonts);
    const Vector2 measured = TextMetrics::Measure(oneLine);
    EXPECT_FLOAT_EQ(measured.x, static_cast<float>(fonts.Measure("Wide words", "DejaVuSans", 40).first));
    EXPECT_FLOAT_EQ(measured.y, static_cast<float>(TTF_FontLineSkip(fonts.Get("DejaVuSans", 40))));
    // Wrapped at a narrow box, the text takes two lines, each no wider than the box.
    const Vector2 wrapped = TextMetrics::Measure({"Wide words", "DejaVuSans", 40.0f, measured.x * 0.7f});
    EXPECT_FLOAT_EQ(wrapped.y, 2.0f * measured.y);
    EXPECT_LE(wrapped.x, measured.x * 0.7f);
    EXPECT_EQ(TextMetrics::Measure({"", "DejaVuSans", 40.0f, 0.0f}), Vector2());
  }
  EXPECT_EQ(TextMetrics::Measure(oneLine), model);
}

}  // namespace
}  // namespace engine::raster
