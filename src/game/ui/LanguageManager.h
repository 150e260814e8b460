#pragma once
// The build language and what follows from it: which font the labels use and the fixed texts
// of every static label of the menus, popups and tutorials. Other controllers ask it for the
// language when they compose a text, and for the right font on labels they fill themselves.

#include <string>

#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Text.h"

class LanguageManager : public engine::ComponentOf<LanguageManager> {
 public:
  enum class Language { Russian = 0, English = 1 };

  // The language of this build; set by the scene, never changed by the code.
  Language CurrentBuildLanguage = Language::English;
  // Font assets of the two builds.
  std::string RussianAsset;
  std::string EnglishAsset;

  engine::Ref<engine::Text> PlayButtonLabel;
  engine::Ref<engine::Text> SettingsButtonLabel;
  engine::Ref<engine::Text> QuitButtonLabel;
  engine::Ref<engine::Text> HeaderLabel;
  engine::Ref<engine::Text> InstructionLabel;
  engine::Ref<engine::Text> NextButtonLabel;
  engine::Ref<engine::Text> MaleLabel;
  engine::Ref<engine::Text> FemaleLabel;
  engine::Ref<engine::Text> OtherLabel;
  engine::Ref<engine::Text> AgeHeaderLabel;
  engine::Ref<engine::Text> AgeInstructionLabel;
  engine::Ref<engine::Text> AgeNextButtonLabel;
  engine::Ref<engine::Text> BelowEighteenLabel;
  engine::Ref<engine::Text> AboveFiftyFourLabel;
  engine::Ref<engine::Text> SettingsHeaderLabel;
  engine::Ref<engine::Text> ApplyButtonLabel;
  engine::Ref<engine::Text> MusicSliderLabel;
  engine::Ref<engine::Text> EffectsSliderLabel;
  engine::Ref<engine::Text> QuitHeaderLabel;
  engine::Ref<engine::Text> QuitYesButtonLabel;
  engine::Ref<engine::Text> QuitNoButtonLabel;
  engine::Ref<engine::Text> ChaptersHeaderLabel;
  engine::Ref<engine::Text> DefenitionBarTutorial;
  engine::Ref<engine::Text> WordCircleTutorial;
  engine::Ref<engine::Text> TipTutorial;
  engine::Ref<engine::Text> HintYesButtonLabel;
  engine::Ref<engine::Text> HintNoButtonLabel;
  engine::Ref<engine::Text> MainMenuPopupHeaderLabel;
  engine::Ref<engine::Text> MainMenuPopupYesButtonLabel;
  engine::Ref<engine::Text> MainMenuPopupNoButtonLabel;
  engine::Ref<engine::Text> LevelCompletePopupRewardLabel;
  engine::Ref<engine::Text> LevelCompletePopupNextLevelButtonLabel;
  engine::Ref<engine::Text> LocationCompletePopupHeaderLabel;
  engine::Ref<engine::Text> LocationCompletePopupRewardLabel;
  engine::Ref<engine::Text> LocationCompletePopupNextLocationButtonLabel;
  engine::Ref<engine::Text> JournalButtonLabel;
  engine::Ref<engine::Text> LevelMenuJournalButtonLabel;
  engine::Ref<engine::Text> JournalHeaderLabel;
  engine::Ref<engine::Text> JournalEmptyLabel;
  engine::Ref<engine::Text> TapToSpellLabel;
  engine::Ref<engine::Text> TextSizeLabel;
  engine::Ref<engine::Text> ReduceMotionLabel;
  engine::Ref<engine::Text> LevelWordsButtonLabel;
  engine::Ref<engine::Text> LocationLevelWordsButtonLabel;
  engine::Ref<engine::Text> LevelWordsHeaderLabel;
  engine::Ref<engine::Text> LevelWordsCloseButtonLabel;

  // The registered manager (the newest one made), or nullptr.
  static LanguageManager* Instance();

  // Puts the build language's font on one label; a missing label is skipped.
  void SetLanguageFont(const engine::Ref<engine::Text>& label) const;
  // Puts the build language's font on every static label, then its text (and size, where fixed).
  void SetLanguage();

  void Awake() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};
