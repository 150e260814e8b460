// The build language's fonts, texts and fixed sizes on the static labels.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "game/ui/LanguageManager.h"

namespace {

// Sets up a manager with both fonts and seven labels. The other label fields stay unset, so each
// SetLanguage() call here also has to cope with missing labels.
class LanguageManagerTest : public testing::Test {
 protected:
  LanguageManagerTest() {
    language->RussianAsset = "RussianFont";
    language->EnglishAsset = "EnglishFont";
    for (auto field :
         {&LanguageManager::PlayButtonLabel, &LanguageManager::EffectsSliderLabel,
          &LanguageManager::LevelCompletePopupNextLevelButtonLabel,
          &LanguageManager::LocationCompletePopupNextLocationButtonLabel, &LanguageManager::DefenitionBarTutorial,
          &LanguageManager::QuitYesButtonLabel, &LanguageManager::HintYesButtonLabel}) {
      auto label = world.CreateObject("Label")->AddComponent<engine::Text>();
      // A size that is none of the fixed ones (8, 9, 75, 90), so a label that was resized can be
      // told from one that was left alone.
      label->SetFontSize(33.0f);
      (*language).*field = label;
    }
  }

  engine::World world;
  // Created from world, which therefore has to be declared before it. Both exist by the time the
  // constructor body runs.
  engine::Ref<LanguageManager> language = world.CreateObject("Language")->AddComponent<LanguageManager>();
};

TEST_F(LanguageManagerTest, EachBuildGetsItsTextsFontAndFixedSizes) {
  struct Case {
    LanguageManager::Language language;
    const char* font;
    const char* play;
    const char* yes;
    float effectsSize;
    float nextSize;
  };
  const Case cases[] = {
      {LanguageManager::Language::Russian, "RussianFont", "Играть", "Да", 8.0f, 75.0f},
      {LanguageManager::Language::English, "EnglishFont", "Play", "Yes", 9.0f, 90.0f},
  };
  // The same manager goes from Russian to English, so the second pass also shows that texts, fonts
  // and sizes of the first are overwritten.
  for (const Case& c : cases) {
    language->CurrentBuildLanguage = c.language;
    language->SetLanguage();
    EXPECT_EQ(language->PlayButtonLabel->GetText(), c.play);
    EXPECT_EQ(language->PlayButtonLabel->Font(), c.font);
    EXPECT_EQ(language->QuitYesButtonLabel->GetText(), c.yes);
    EXPECT_EQ(language->HintYesButtonLabel->GetText(), c.yes);
    EXPECT_FLOAT_EQ(language->EffectsSliderLabel->FontSize(), c.effectsSize);
    EXPECT_FLOAT_EQ(language->LevelCompletePopupNextLevelButtonLabel->FontSize(), c.nextSize);
    EXPECT_FLOAT_EQ(language->LocationCompletePopupNextLocationButtonLabel->FontSize(), c.nextSize);
    EXPECT_FLOAT_EQ(language->PlayButtonLabel->FontSize(), 33.0f) << "other labels keep their scene size";
  }
}

TEST_F(LanguageManagerTest, RussianSwipeHintStartsWithALatinC) {
  language->CurrentBuildLanguage = LanguageManager::Language::Russian;
  language->SetLanguage();
  const std::string& text = language->DefenitionBarTutorial->GetText();
  // substr counts bytes. A Latin C is one byte in UTF-8, while the Cyrillic letter that looks the
  // same takes two, so it would fail here.
  EXPECT_EQ(text.substr(0, 1), "C");
  // The phrase typed with a Cyrillic first letter looks the same on screen but must not be equal.
  EXPECT_NE(text, "Смахни влево или вправо, чтобы поменять слово");
  EXPECT_EQ(language->LevelCompletePopupNextLevelButtonLabel->GetText(), "Следующий уровень");
  EXPECT_EQ(language->LocationCompletePopupNextLocationButtonLabel->GetText(), "Следующая глава");
}

TEST_F(LanguageManagerTest, UnknownLanguageSetsNoTextAndNoFont) {
  // A value that is neither language, to reach the path where no text and font are chosen.
  language->CurrentBuildLanguage = static_cast<LanguageManager::Language>(7);
  // A known font set beforehand tells a font left alone from one that was cleared.
  language->PlayButtonLabel->SetFont("Scene");
  language->SetLanguage();
  EXPECT_EQ(language->PlayButtonLabel->GetText(), "");
  EXPECT_EQ(language->PlayButtonLabel->Font(), "Scene");
}

TEST_F(LanguageManagerTest, MissingLabelsAreSkipped) {
  // The empty label is passed to the font step directly and then met in the full run; neither may
  // fail.
  language->PlayButtonLabel.Reset();
  language->SetLanguageFont(language->PlayButtonLabel);
  language->SetLanguage();
  // A label other than the missing one still gets its text, so the run was not cut short. No
  // language is set in this test, so "Yes" also shows that a new manager starts in English.
  EXPECT_EQ(language->QuitYesButtonLabel->GetText(), "Yes");
}

}  // namespace
