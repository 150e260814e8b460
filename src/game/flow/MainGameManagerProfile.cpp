// MainGameManager: the player's profile, its storage and the progress recorded in it.
#include <algorithm>
#include <utility>

#include "game/flow/LevelManager.h"
#include "game/flow/MainGameManager.h"
#include "game/flow/ProfileLimits.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"
#include "game/play/WordCirlceController.h"

// Creates, loads and saves the player's profile and records progress and coins in it. LoadPlayer
// must run before FetchProgress, which puts the profile's stored chapters in place of the loaded
// ones with the same index. From then on a word marked in such a chapter is marked in the profile
// too. UpdateProgress marks the word, pays for a level it finishes, registers the chapter and
// saves. PaidRewardLevel and PaidReward remember the last payment, so that a popup asking later
// gets just the difference.
std::shared_ptr<MainGameManager::User> MainGameManager::NewPlayer() {
  auto player = std::make_shared<User>();
  player->Name = "Player";
  player->LastWordIndex = 0;
  player->Coins = StartCoinsAmount;
  player->MusicVolume = 1.0f;
  player->SoundVolume = 1.0f;
  player->AllowVibration = false;
  return player;
}

void MainGameManager::LoadPlayer() {
  engine::KeyValueStore* store = engine::KeyValueStore::Current();
  if (store == nullptr) {
    engine::Log::Write("No key-value store: starting a new profile that will not be kept");
    profile_.Player = NewPlayer();
    return;
  }
  const std::optional<std::string> stored = store->Get(PlayerKey);
  if (!stored || stored->empty()) {
    profile_.Player = NewPlayer();
    return;
  }
  // Puts the refused text aside under a second key and installs a new profile; the caller must
  // return right after it.
  const auto refuse = [&](const std::string& why) {
    // Never lose a player's progress silently: the text stays in the store for a look later.
    const std::string kept = store->Set(UnreadablePlayerKey, *stored)
                                 ? std::string("kept under \"") + UnreadablePlayerKey + "\""
                                 : std::string("it could not be kept aside");
    engine::Log::Write("Stored profile " + why + "; " + kept + ", starting a new profile");
    profile_.Player = NewPlayer();
  };
  // Checked before parsing, so an oversized text costs no parse.
  if (stored->size() > game::ProfileLimits::kMaxBytes) {
    refuse("is larger than any real one (" + std::to_string(stored->size()) + " bytes)");
    return;
  }
  auto parsed = engine::FromJson<User>(*stored);
  if (!parsed.ok()) {
    refuse("is unreadable (" + parsed.error().ToString() + ")");
    return;
  }
  // Stays empty while no chapters are loaded, so the check below receives no chapter count rather
  // than a count of zero.
  std::optional<std::size_t> chapters;
  if (const LevelManager* levels = LevelManager::Instance(); levels != nullptr && levels->CurrentLocationCollections()) {
    chapters = levels->CurrentLocationCollections()->Locations.size();
  }
  if (const auto excess = game::ProfileLimits::Excess(parsed.value(), chapters)) {
    refuse("holds more than a real one (" + *excess + ")");
    return;
  }
  profile_.Player = std::make_shared<User>(std::move(parsed).value());
  // A file edited by hand, or written by a build that let the count overflow.
  profile_.Player->Coins = ClampCoins(profile_.Player->Coins);
}

void MainGameManager::SavePlayerProgress() {
  if (!profile_.Player) return;
  std::string text = engine::ToJsonText(*profile_.Player);
  // An empty text is not written, so it cannot replace the profile already stored.
  if (text.empty()) return;
  engine::KeyValueStore* store = engine::KeyValueStore::Current();
  if (store == nullptr) {
    engine::Log::Write("No key-value store: profile not saved");
    return;
  }
  // A failed save (full disk, a lock held by another process) is kept and retried from Update,
  // so what it says now needs no answer here.
  (void)store->SetOrRetryLater(PlayerKey, std::move(text), engine::Time::RealtimeSinceStartup());
}

void MainGameManager::FetchProgress() {
  if (screens_.DebugLine) screens_.DebugLine->SetText(screens_.DebugLine->GetText() + "Fetching progress___");
  const LevelManager* levels = LevelManager::Instance();
  const std::shared_ptr<User>& player = profile_.Player;
  if (levels == nullptr || !levels->CurrentLocationCollections() || !player || player->ProgressedLocations.empty()) return;
  auto& loaded = levels->CurrentLocationCollections()->Locations;
  for (const auto& stored : player->ProgressedLocations) {
    if (!stored) continue;
    for (auto& chapter : loaded) {
      if (chapter && chapter->LocationLevelIndex == stored->LocationLevelIndex) {
        // The pointer is replaced, not the contents: the loaded list and the profile now share one
        // chapter. A chapter selected earlier would still be the old object, so this belongs
        // before selection.
        chapter = stored;
        if (screens_.DebugLine) screens_.DebugLine->SetText(screens_.DebugLine->GetText() + "Fetched___");
      }
    }
  }
}

std::shared_ptr<MainGameManager::SerializedWord> MainGameManager::CurrentCardRecord() const {
  const WordItemController* card = Circle() ? Circle()->CurrentWordItem() : nullptr;
  std::shared_ptr<SerializedWord> record;
  if (card == nullptr || !CurrentSelectedLevel) return record;
  const std::string answer = engine::text::ToLower(card->OriginalWord);
  for (const auto& candidate : CurrentSelectedLevel->words) {
    // Case is ignored, and the search runs on after a match: of two equal words the later one is
    // returned.
    if (candidate && engine::text::ToLower(candidate->word) == answer) record = candidate;
  }
  return record;
}

void MainGameManager::UpdateProgress(bool wordIsMatched, std::optional<std::vector<std::int32_t>> activatedIndexes) {
  UpdateProgress(CurrentCardRecord(), wordIsMatched, std::move(activatedIndexes));
}

void MainGameManager::UpdateProgress(const std::shared_ptr<SerializedWord>& record, bool wordIsMatched,
                                     std::optional<std::vector<std::int32_t>> activatedIndexes) {
  if (!CurrentSelectedLocation || !CurrentSelectedLevel || !profile_.Player) return;
  const auto& words = CurrentSelectedLevel->words;
  // The record is compared by pointer, so a copy with the same text is refused; it must be an
  // element of the selected level.
  if (!record || std::find(words.begin(), words.end(), record) == words.end()) {
    // Registering the chapter without a marked word would store progress that is not there.
    engine::Log::Write("UpdateProgress: no word of the selected level matches the current card");
    return;
  }
  // Read before the word is marked; afterwards it could not be told whether this word finished the
  // level.
  const bool levelWasMatched = CurrentSelectedLevel->LevelIsMatched();
  // Passing false leaves an earlier mark in place. In the same way, no indexes keep the stored
  // tips, while an empty list clears them.
  if (wordIsMatched) record->wordPassed = true;
  if (activatedIndexes) record->activatedTips = std::move(*activatedIndexes);
  PayRewardWithLastWord(levelWasMatched);

  auto& progressed = profile_.Player->ProgressedLocations;
  const bool registered = std::any_of(progressed.begin(), progressed.end(), [&](const auto& chapter) {
    return chapter && chapter->LocationLevelIndex == CurrentSelectedLocation->LocationLevelIndex;
  });
  // Registered by index, so finding more words in a chapter does not add it again.
  if (!registered) progressed.push_back(CurrentSelectedLocation);
  SavePlayerProgress();
}

void MainGameManager::RecordFoundWord(const std::shared_ptr<SerializedWord>& record, std::int32_t coins) {
  if (!profile_.Player) return;
  // Added before UpdateProgress, whose save then holds both the coins and the word.
  AddCoins(coins);
  UpdateProgress(record, true, std::nullopt);
}

std::int32_t MainGameManager::ClampCoins(std::int64_t coins) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(coins, 0, MaxCoins));
}

void MainGameManager::PayRewardWithLastWord(bool levelWasMatched) {
  // The completion popup opens only after the ring has rolled out; paid there, a program ended
  // in between would keep the finished level and lose its coins. So the reward goes into the
  // same save as the level's last word, and the popup shows what was paid.
  if (levelWasMatched || !CurrentSelectedLevel->LevelIsMatched()) return;
  // The word that also completes the chapter earns the location reward instead of the level
  // reward, not both.
  const std::int32_t reward = CurrentSelectedLocation->LocationIsMatched() ? LocationCompleteReward : LevelCompleteReward;
  AddCoins(reward);
  profile_.PaidRewardLevel = CurrentSelectedLevel;
  profile_.PaidReward = reward;
}

std::int32_t MainGameManager::PaidRewardFor(const std::shared_ptr<LevelCollection>& level) const {
  // Just the last paid level is remembered; another level, or null, gives 0.
  return level && level == profile_.PaidRewardLevel ? profile_.PaidReward : 0;
}

// Works out what is still due and notes it as paid, but adds no coins itself. With a reward of 50
// and 20 paid it returns 30 and notes 50; asked again, it returns 0. A reward below what was paid
// also gives 0.
std::int32_t MainGameManager::SettleReward(const std::shared_ptr<LevelCollection>& level, std::int32_t reward) {
  const std::int32_t paid = PaidRewardFor(level);
  // A level not finished owes nothing, whatever popup asks.
  const std::int32_t owed = level && level->LevelIsMatched() ? std::max(0, reward - paid) : 0;
  profile_.PaidRewardLevel = level;
  profile_.PaidReward = paid + owed;
  return owed;
}

void MainGameManager::PayOwedReward(std::int32_t reward) {
  const std::int32_t owed = SettleReward(CurrentSelectedLevel, reward);
  AddCoins(owed);
  SavePlayerProgress();
}

void MainGameManager::AddCoins(std::int64_t amount) {
  // Widened to 64 bits before adding, so the sum cannot wrap before it is clamped. A balance of 30
  // with an amount of -50 gives -20, stored as 0.
  if (profile_.Player) profile_.Player->Coins = ClampCoins(static_cast<std::int64_t>(profile_.Player->Coins) + amount);
}

std::int32_t MainGameManager::GetWordIndex() const {
  if (!Circle()) return 0;
  const WordItemController* card = Circle()->CurrentWordItem();
  if (card == nullptr || !card->AssociatedWordBarController) return 0;
  return GetWordIndex(card->AssociatedWordBarController->AssociatedSerializedWord.get());
}

// Returns the first word with the same text, ignoring case. The result 0 means either the first
// word or none found.
std::int32_t MainGameManager::GetWordIndex(const SerializedWord* shown) const {
  if (!CurrentSelectedLevel || shown == nullptr) return 0;
  const std::string answer = engine::text::ToLower(shown->word);
  const auto& words = CurrentSelectedLevel->words;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] && engine::text::ToLower(words[i]->word) == answer) return static_cast<std::int32_t>(i);
  }
  return 0;
}

std::int32_t MainGameManager::GetLevelIndex() const {
  if (!CurrentSelectedLocation || !CurrentSelectedLevel) return 0;
  const auto& levels = CurrentSelectedLocation->Levels;
  // Levels are compared by pointer: the third one gives 2, and one outside the chapter gives 0.
  const auto found = std::find(levels.begin(), levels.end(), CurrentSelectedLevel);
  return found == levels.end() ? 0 : static_cast<std::int32_t>(found - levels.begin());
}
