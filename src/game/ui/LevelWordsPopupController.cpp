/*
 * Lists the words and definitions of the current level in a popup laid over the completion popup.
 * ShowLevelWords finds the level's position in its chapter, looks up the same level in
 * LevelManager's file chapter, builds entries_ from both and writes them to the labels. Close
 * shrinks the popup and then deactivates it.
 */
#include "game/ui/LevelWordsPopupController.h"

#include "game/flow/LevelManager.h"
#include "game/flow/MainGameManager.h"
#include "game/ui/LanguageManager.h"
#include "platform/base/Text.h"
#include "platform/tween/Tweens.h"

ENGINE_REFS(LevelWordsPopupController, Popup, WordLabels, DefinitionLabels)

namespace {

constexpr float kClosedScale = 0.001f;
constexpr float kCloseSeconds = 0.15f;

}  // namespace

void LevelWordsPopupController::ShowLevelWords() {
  MainGameManager* game = MainGameManager::Instance();
  if (game == nullptr || !game->CurrentSelectedLevel || !game->CurrentSelectedLocation) return;
  const auto& chapter = game->CurrentSelectedLocation;
  std::int32_t levelIndex = 0;
  // The level is found by object identity, not by content, so the selected level must be the very
  // object the chapter holds.
  for (std::size_t i = 0; i < chapter->Levels.size(); ++i) {
    if (chapter->Levels[i] == game->CurrentSelectedLevel) levelIndex = static_cast<std::int32_t>(i);
  }
  const LevelManager* levels = LevelManager::Instance();
  const std::shared_ptr<const data::Location> file =
      levels != nullptr ? levels->FileChapter(chapter->LocationLevelIndex) : nullptr;
  // A null fileLevel is passed on when the file has no such chapter or level. The pointer is
  // borrowed from file, which stays in scope through the call below.
  const data::LevelCollection* fileLevel =
      file && static_cast<std::size_t>(levelIndex) < file->Levels.size() ? file->Levels[levelIndex].get() : nullptr;
  // Both numbers are one-based here: chapter index 1 and level index 2 are passed as 2 and 3.
  entries_ = data::LevelWords(*game->CurrentSelectedLevel, fileLevel, chapter->LocationLevelIndex + 1, levelIndex + 1);

  const LanguageManager* language = LanguageManager::Instance();
  for (std::size_t i = 0; i < WordLabels.size(); ++i) {
    const bool shown = i < entries_.size();
    if (WordLabels[i]) {
      if (language != nullptr) language->SetLanguageFont(WordLabels[i]);
      // Labels beyond the last entry are cleared, so no word from an earlier level stays on show.
      WordLabels[i]->SetText(shown ? engine::text::ToUpper(entries_[i].word) : std::string());
    }
    if (i < DefinitionLabels.size() && DefinitionLabels[i]) {
      DefinitionLabels[i]->SetText(shown ? engine::text::UpperFirst(entries_[i].definition) : std::string());
    }
  }
  game->ShowPopup(Popup);
}

void LevelWordsPopupController::Close() { StartRoutine(CloseAsync()); }

engine::Task LevelWordsPopupController::CloseAsync() {
  // Not through the game's popup closing: the completion popup is still open beneath, so the
  // screens' input and the play screen's hidden objects stay as they are.
  if (!Popup || !Popup->ActiveSelf()) co_return;
  co_await engine::tween::Scale(Popup, kClosedScale, kCloseSeconds);
  // Popup is tested again because the object may have gone while the routine waited for the tween.
  if (Popup) Popup->SetActive(false);
}
