// The stand-in text measure: characters, not bytes; word wrap at the box width; explicit line
// breaks; and the hook a renderer uses to put real font metrics in its place.
#include <gtest/gtest.h>

#include "platform/widgets/TextMetrics.h"

namespace engine {
namespace {

// Width of n characters and height of n lines at font size 10.
float Chars(int n) { return static_cast<float>(n) * TextMetrics::kAdvancePerSize * 10.0f; }
float Lines(int n) { return static_cast<float>(n) * TextMetrics::kLineHeightPerSize * 10.0f; }

TEST(TextMetrics, ModelLaysOutLinesByCharacters) {
  struct Case {
    const char* text;
    float wrapWidth;
    int widestChars;
    int lines;
  };
  const Case cases[] = {
      {"", 0.0f, 0, 0},
      {"hello", 0.0f, 5, 1},
      {"Привет", 0.0f, 6, 1},           // Cyrillic: two bytes a letter, one character
      {"ab\ncdef", 0.0f, 4, 2},         // explicit break
      {"one two three", 0.0f, 13, 1},   // no wrapping without a width
      {"one two three", Chars(7), 7, 2},   // "one two" / "three"
      {"one two three", Chars(5), 5, 3},   // every word on its own line
      {"abcdefghijkl", Chars(5), 5, 3},    // a long word is broken inside
      {"ab abcdefghijkl", Chars(5), 5, 4}, // "ab" / "abcde" / "fghij" / "kl"
      {"a\n\nb", Chars(5), 1, 3},          // an empty line still counts
  };
  for (const Case& c : cases) {
    const Vector2 size = TextMetrics::MeasureWithModel({c.text, "font", 10.0f, c.wrapWidth});
    EXPECT_FLOAT_EQ(size.x, Chars(c.widestChars)) << c.text;
    EXPECT_FLOAT_EQ(size.y, Lines(c.lines)) << c.text;
  }
}

TEST(TextMetrics, HookReplacesTheModelUntilCleared) {
  TextMetrics::SetHook([](const TextLayoutRequest& request) {
    return Vector2{static_cast<float>(request.text.size()), request.fontSize};
  });
  EXPECT_EQ(TextMetrics::Measure({"abc", "font", 12.0f, 0.0f}), (Vector2{3.0f, 12.0f}));
  TextMetrics::SetHook(nullptr);
  EXPECT_FLOAT_EQ(TextMetrics::Measure({"abc", "font", 10.0f, 0.0f}).x, Chars(3));
}

}  // namespace
}  // namespace engine
