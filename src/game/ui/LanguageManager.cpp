/*
 * Puts the game's static labels into the language of the build. One table pairs each label member
 * with its Russian and English text and optional font sizes, and SetLanguage walks it twice, first
 * for fonts and then for texts and sizes. RemapRefs walks the same table, so a label added to the
 * class needs a row there to get its font, its text and its remapping. SetLanguageFont also serves
 * labels outside the table, such as the definition on a word card.
 */
#include "game/ui/LanguageManager.h"

#include <array>

#include "game/flow/InstanceSlot.h"
#include "platform/core/RefRemap.h"

namespace {

// One static label with its text in both builds; a size of 0 keeps the scene's size.
struct LabelText {
  // A pointer to member rather than to a label: the table is built once, without an instance, and
  // this->*entry.label finds the label in whichever manager is running. The array's count must
  // match its rows; with fewer rows the remaining entries would hold a null member pointer, and
  // using one is undefined behaviour.
  engine::Ref<engine::Text> LanguageManager::*label;
  const char* russian;
  const char* english;
  // Give both sizes or neither. With one of them 0, a label switched to that language would keep
  // the size set for the other.
  float russianSize;
  float englishSize;
};

// In the order the texts are set. The Russian swipe hint starts with a Latin "C" as shipped.
const std::array<LabelText, 46> kLabelTexts{{
    {&LanguageManager::PlayButtonLabel, "Играть", "Play", 0, 0},
    {&LanguageManager::SettingsButtonLabel, "Настройки", "Settings", 0, 0},
    {&LanguageManager::QuitButtonLabel, "Выйти", "Quit", 0, 0},
    {&LanguageManager::HeaderLabel, "Давай знакомиться!", "Let's get acquainted!", 0, 0},
    {&LanguageManager::InstructionLabel, "Укажи свой пол", "Choose your gender", 0, 0},
    {&LanguageManager::NextButtonLabel, "Дальше", "Next", 0, 0},
    {&LanguageManager::MaleLabel, "мужской", "male", 0, 0},
    {&LanguageManager::FemaleLabel, "женский", "female", 0, 0},
    {&LanguageManager::OtherLabel, "другой", "other", 0, 0},
    {&LanguageManager::AgeHeaderLabel, "Давай знакомиться!", "Let's get acquainted!", 0, 0},
    {&LanguageManager::AgeInstructionLabel, "Укажи свой возраст", "How old are you?", 0, 0},
    {&LanguageManager::AgeNextButtonLabel, "Дальше", "Next", 0, 0},
    {&LanguageManager::BelowEighteenLabel, "до 18", "below 18", 0, 0},
    {&LanguageManager::AboveFiftyFourLabel, "больше 54", "above 54", 0, 0},
    {&LanguageManager::SettingsHeaderLabel, "Настройки", "Settings", 0, 0},
    {&LanguageManager::ApplyButtonLabel, "Применить", "Apply", 0, 0},
    {&LanguageManager::MusicSliderLabel, "Музыка", "Music", 0, 0},
    {&LanguageManager::EffectsSliderLabel, "Эффекты", "Effects", 8, 9},
    {&LanguageManager::QuitHeaderLabel, "Выйти из игры?", "Leaving already?", 0, 0},
    {&LanguageManager::QuitYesButtonLabel, "Да", "Yes", 0, 0},
    {&LanguageManager::QuitNoButtonLabel, "Нет", "No", 0, 0},
    {&LanguageManager::ChaptersHeaderLabel, "Главы", "Chapters", 0, 0},
    {&LanguageManager::DefenitionBarTutorial, "Cмахни влево или вправо, чтобы поменять слово",
     "You can swipe left or right to change the word", 0, 0},
    {&LanguageManager::WordCircleTutorial, "Нажми на первую букву в слове и потяни к следующей букве",
     "Press the first letter of the word and drag your finger to the next letter", 0, 0},
    {&LanguageManager::TipTutorial, "Воспользуйся подсказкой, чтоб увидеть букву из слова",
     "You can use the hint to see one missing letter", 0, 0},
    {&LanguageManager::HintNoButtonLabel, "Нет", "No", 0, 0},
    {&LanguageManager::HintYesButtonLabel, "Да", "Yes", 0, 0},
    {&LanguageManager::MainMenuPopupHeaderLabel, "Вернуться в главное меню?", "Go back to Main Menu?", 0, 0},
    {&LanguageManager::MainMenuPopupYesButtonLabel, "Да", "Yes", 0, 0},
    {&LanguageManager::MainMenuPopupNoButtonLabel, "Нет", "No", 0, 0},
    {&LanguageManager::LevelCompletePopupRewardLabel, "Твоя награда:", "Your Reward:", 0, 0},
    {&LanguageManager::LevelCompletePopupNextLevelButtonLabel, "Следующий уровень", "Next level", 75, 90},
    {&LanguageManager::LocationCompletePopupHeaderLabel, "Поздравляем!", "Congratulations!", 0, 0},
    {&LanguageManager::LocationCompletePopupRewardLabel, "Твоя награда:", "Your Reward:", 0, 0},
    {&LanguageManager::LocationCompletePopupNextLocationButtonLabel, "Следующая глава", "Next chapter", 75, 90},
    {&LanguageManager::JournalButtonLabel, "Слова", "Words", 0, 0},
    {&LanguageManager::LevelMenuJournalButtonLabel, "Слова", "Words", 0, 0},
    {&LanguageManager::JournalHeaderLabel, "Слова", "Words", 0, 0},
    {&LanguageManager::JournalEmptyLabel, "Здесь соберутся найденные слова.", "Words you find will gather here.", 0, 0},
    {&LanguageManager::TapToSpellLabel, "Набирать касанием", "Tap to spell", 0, 0},
    {&LanguageManager::TextSizeLabel, "Размер текста", "Text size", 0, 0},
    {&LanguageManager::ReduceMotionLabel, "Меньше движения", "Reduce motion", 0, 0},
    {&LanguageManager::LevelWordsButtonLabel, "Слова уровня", "The words", 0, 0},
    {&LanguageManager::LocationLevelWordsButtonLabel, "Слова уровня", "The words", 0, 0},
    {&LanguageManager::LevelWordsHeaderLabel, "Слова уровня", "This level's words", 0, 0},
    {&LanguageManager::LevelWordsCloseButtonLabel, "Назад", "Back", 0, 0},
}};

}  // namespace

LanguageManager* LanguageManager::Instance() { return game::InstanceSlot<LanguageManager>::Get(); }

// Registers under the rule that the newest instance replaces the earlier one, so Instance can
// return a different manager after another has awoken. Callers here fetch it when they need it and
// test it for null.
void LanguageManager::Awake() {
  game::InstanceSlot<LanguageManager>::Register(*this, game::SlotRule::NewestReplaces, "LanguageManager");
}

// A null label is ignored, so callers can pass a reference that was not set. A language other than
// these two leaves the label's font as it is.
void LanguageManager::SetLanguageFont(const engine::Ref<engine::Text>& label) const {
  if (!label) return;
  if (CurrentBuildLanguage == Language::English) {
    label->SetFont(EnglishAsset);
  } else if (CurrentBuildLanguage == Language::Russian) {
    label->SetFont(RussianAsset);
  }
}

// Can be called again after CurrentBuildLanguage changes: fonts and texts are simply set anew from
// the table.
void LanguageManager::SetLanguage() {
  for (const LabelText& entry : kLabelTexts) SetLanguageFont(this->*entry.label);
  // The choice below is a plain Russian-or-English test, so without this return any other language
  // value would get the English texts.
  if (CurrentBuildLanguage != Language::Russian && CurrentBuildLanguage != Language::English) return;
  const bool russian = CurrentBuildLanguage == Language::Russian;
  for (const LabelText& entry : kLabelTexts) {
    const engine::Ref<engine::Text>& label = this->*entry.label;
    // A scene need not contain all of these labels; an absent one is skipped and the rest are
    // still set.
    if (!label) continue;
    label->SetText(russian ? entry.russian : entry.english);
    const float size = russian ? entry.russianSize : entry.englishSize;
    // Most rows hold 0 and keep their size. The next-level button has 75 for Russian and 90 for
    // English, which leaves the longer Russian text more room.
    if (size > 0) label->SetFontSize(size);
  }
}

// Written over the table instead of listing the members again, so remapping covers exactly the
// labels that SetLanguage fills. An entry is remapped even if its label is null at the time.
void LanguageManager::RemapRefs(const engine::RefRemap& remap) {
  for (const LabelText& entry : kLabelTexts) remap.Remap(this->*entry.label);
}
