// Fitting a label into its box: shrink by steps to the smallest size, then give up words behind an
// ellipsis; refit only when the text changes. Measured with the built-in text model.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextFit.h"

namespace engine {
namespace {

// A 400 x 120 label with its fitter, ready for the first Step. Fitting happens in the world's
// step, so tests may still change the fitter after construction, and must step before reading the
// size.
struct Fitted {
  World world;
  Ref<Text> label;
  Ref<TextFit> fit;

  explicit Fitted(const std::string& text) {
    Ref<SceneObject> box = world.CreateObject("Definition");
    box->SetSize({400.0f, 120.0f});  // at 20: 36 characters a line, 5 lines
    label = box->AddComponent<Text>();
    label->SetText(text);
    fit = box->AddComponent<TextFit>();
    fit->MaxSize = 40.0f;
    fit->MinSize = 20.0f;
    fit->Step = 4.0f;
  }
};

TEST(TextFit, ShortTextKeepsTheLargestSize) {
  Fitted fitted("a pet");
  fitted.world.Step();
  EXPECT_EQ(fitted.label->FontSize(), 40.0f);
  EXPECT_EQ(fitted.label->GetText(), "a pet");
}

// The short text goes back to 40, so a refit can grow the text again and is not held to the size
// it had shrunk to.
TEST(TextFit, LongerTextShrinksUntilItFitsAndRefitsWhenItChanges) {
  Fitted fitted("a small domesticated feline with soft fur and sharp claws");
  fitted.world.Step();
  EXPECT_LT(fitted.label->FontSize(), 40.0f);
  EXPECT_GE(fitted.label->FontSize(), 20.0f);
  EXPECT_FALSE(fitted.label->IsTruncated());
  fitted.label->SetText("a pet");
  fitted.world.Step();
  EXPECT_EQ(fitted.label->FontSize(), 40.0f);
}

TEST(TextFit, TextTooLongEvenAtTheSmallestSizeLosesWholeWordsBehindAnEllipsis) {
  std::string text;
  // The words and the spaces between them come to 269 characters, against the 180 that fit at size
  // 20.
  for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
  text.pop_back();
  Fitted fitted(text);
  fitted.world.Step();
  const std::string shown = fitted.label->GetText();
  EXPECT_EQ(fitted.label->FontSize(), 20.0f);
  EXPECT_FALSE(fitted.label->IsTruncated());
  // The ellipsis is three bytes in UTF-8. An assert, because the next line cuts those three bytes
  // off and needs them to be there.
  ASSERT_TRUE(shown.ends_with("\xE2\x80\xA6"));
  const std::string kept = shown.substr(0, shown.size() - 3);
  EXPECT_EQ(text.substr(0, kept.size()), kept);
  // Also shows that something was cut: with the whole text kept, this index would give the
  // terminating null, not a space.
  EXPECT_EQ(text[kept.size()], ' ') << "cut between words, never inside one";
}

TEST(TextFit, RoomLeavesAShareOfTheBoxFree) {
  const std::string text = "a small domesticated feline with soft fur and sharp claws";
  Fitted full(text);
  full.world.Step();
  Fitted roomy(text);
  // Set before the first Step, so the very first fit already works with half the height.
  roomy.fit->Room = 0.5f;
  roomy.world.Step();
  EXPECT_LT(roomy.label->FontSize(), full.label->FontSize());
  EXPECT_LE(roomy.label->PreferredSize().y, 60.0f) << "half of the 120 high box";
}

}  // namespace
}  // namespace engine
