/*
 * Describes the play screen and the tutorial as JSON, and opens a level by number. Play builds on
 * Card, which builds on Slots, so a word's state runs from circle to card to bar to letter slots,
 * with a null check at each step. The `open-level` command goes through the game's own SelectLevel
 * and then looks at the circle to see whether the level was taken up.
 */
#include "scene/driver/PlayDriverState.h"

#include <algorithm>
#include <string>

#include "game/flow/LevelManager.h"
#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"
#include "game/ui/MenuSwiper.h"

namespace scene {
namespace {

using Json = nlohmann::ordered_json;

// Hidden slots are left out and empty ones become "_": slots holding C, nothing and T give "C_T".
std::string Slots(const WordBarController& bar) {
  std::string shown;
  for (const auto& slot : bar.Letters) {
    if (!slot || !slot->Object()->ActiveSelf()) continue;
    const std::string letter = slot->text ? slot->text->GetText() : std::string();
    shown += letter.empty() ? "_" : letter;
  }
  return shown;
}

// The saved record is reached through the card's bar, so a card without a bar has passed null,
// empty slots and no tips. With a bar but no record, slots are still filled in.
Json Card(const WordItemController& card) {
  Json out;
  out["word"] = card.OriginalWord;
  out["defenition"] = card.WordDefenition ? card.WordDefenition->GetText() : std::string();
  out["matched"] = card.WordIsMatched();
  const WordBarController* bar = card.AssociatedWordBarController.Get();
  const auto record = bar != nullptr ? bar->AssociatedSerializedWord : nullptr;
  out["passed"] = record ? Json(record->wordPassed) : Json(nullptr);
  out["slots"] = bar != nullptr ? Slots(*bar) : std::string();
  out["tips"] = record ? Json(record->activatedTips) : Json::array();
  return out;
}

// There is no default case, so a compiler that checks enum switches can point out a new item.
// Until it has a case, such an item is reported as "None".
const char* TutorialItemName(MainGameManager::TutorialItem item) {
  switch (item) {
    case MainGameManager::TutorialItem::DefenitionBar: return "DefenitionBar";
    case MainGameManager::TutorialItem::WordCircle: return "WordCircle";
    case MainGameManager::TutorialItem::Tip: return "Tip";
    case MainGameManager::TutorialItem::None: break;
  }
  return "None";
}

}  // namespace

Json PlayDriverState::Play(const MainGameManager& game) {
  const WordCirlceController* circle = game.MainWordCirlceController().Get();
  // All three are needed: the circle can exist while its screen is hidden or before it has a
  // level.
  if (circle == nullptr || !circle->Object()->ActiveSelf() || !circle->CurrentLevel()) return nullptr;
  Json play;
  Json ring = Json::array();
  for (const auto& tile : circle->MixedLetters) {
    // Hidden tiles are skipped, so the ring may be shorter than MixedLetters and its positions are
    // not indexes into it.
    if (!tile || !tile->Object()->ActiveSelf()) continue;
    ring.push_back(Json{{"tile", tile->Object()->Name()}, {"letter", tile->AssociatedLetter()}});
  }
  play["ring"] = ring;
  Json cards = Json::array();
  int current = -1;
  for (std::size_t i = 0; i < circle->WordItems.size(); ++i) {
    const WordItemController* card = circle->WordItems[i].Get();
    // A missing card still takes a place as null, which keeps positions equal to indexes in
    // WordItems. With the current card third after a null second, current is 2 and cards[2] is
    // that card.
    cards.push_back(card != nullptr ? Card(*card) : Json(nullptr));
    // The comparison is by object, not by word, so two cards with the same word are told apart.
    // Without a match current stays -1.
    if (card != nullptr && card == circle->CurrentWordItem()) current = static_cast<int>(i);
  }
  play["cards"] = cards;
  play["current"] = current;
  std::string trace;
  // The list itself may be missing, and then the trace is an empty string.
  if (const auto& passed = circle->PassedLetters()) {
    for (const auto& tile : *passed) {
      if (tile) trace += tile->AssociatedLetter();
    }
  }
  play["trace"] = trace;
  play["lineIsDrawing"] = circle->LineIsDrawning();
  play["matching"] = circle->Matching();
  play["mixing"] = circle->Mixing();
  const MenuSwiper* swiper = circle->AssociatedDefenitionBarController.Get();
  // True during a drag and also while the swiper does not allow a swipe; false without a swiper.
  play["swiping"] = swiper != nullptr && (swiper->Dragging() || !swiper->AllowSwipe());
  play["coinCounter"] = circle->Coins;
  // Counts the line renderers that hold at least one point, so cleared ones do not add to it.
  play["segments"] = std::count_if(circle->LineRenderers.begin(), circle->LineRenderers.end(),
                                   [](const auto& line) { return line && line->PositionCount() > 0; });
  return play;
}

Json PlayDriverState::Tutorial(const MainGameManager& game) {
  Json tutorial;
  tutorial["playing"] = game.PlayingTutorial();
  tutorial["item"] = TutorialItemName(game.CurrentTutorialItem());
  tutorial["allowSwipe"] = game.AllowSwipeDifinitionBar();
  tutorial["allowLine"] = game.AllowLineWord();
  tutorial["allowTip"] = game.AllowHitTip();
  tutorial["swiping"] = game.SwipingDifenitionBar();
  const engine::Ref<engine::SceneObject>& pointer = game.CurrentTutorialObject();
  // A pointer that exists but is hidden is reported as null, the same as none.
  tutorial["pointer"] = pointer && pointer->ActiveSelf() ? Json(pointer->Name()) : Json(nullptr);
  return tutorial;
}

void PlayDriverState::Register(engine::headless::Driver& driver, engine::Ref<MainGameManager> game) {
  driver.State().Add("play", [game] { return game ? Play(*game) : Json(nullptr); });
  driver.State().Add("tutorial", [game] { return game ? Tutorial(*game) : Json(nullptr); });

  driver.Commands().Add("open-level", [game](const engine::headless::DriverCommand& command) {
    command.ExpectArgs(2, 2, "open-level CHAPTER LEVEL");
    const long long chapterNumber = command.IntArg(0, 1, 1'000'000);
    const long long levelNumber = command.IntArg(1, 1, 1'000'000);
    const LevelManager* levels = LevelManager::Instance();
    if (!game || levels == nullptr || !levels->CurrentLocationCollections()) {
      throw engine::headless::DriverError("no chapter file is loaded");
    }
    // Done before the chapter and level are looked up, so both are taken from the collection as
    // the merge leaves it.
    game->MergeStoredProgress();
    const auto& chapters = levels->CurrentLocationCollections()->Locations;
    // Numbers start at 1 and indexes at 0: with three chapters, 3 reads index 2 and 4 is refused.
    // The size is tested first so that the null test cannot read past the end, and the lower bound
    // given to IntArg keeps the index from going below 0.
    if (static_cast<std::size_t>(chapterNumber) > chapters.size() || !chapters[chapterNumber - 1]) {
      throw engine::headless::DriverError("no chapter " + std::to_string(chapterNumber));
    }
    const auto& chapter = chapters[static_cast<std::size_t>(chapterNumber - 1)];
    if (static_cast<std::size_t>(levelNumber) > chapter->Levels.size() || !chapter->Levels[levelNumber - 1]) {
      throw engine::headless::DriverError("no level " + std::to_string(levelNumber) + " in chapter " +
                                          std::to_string(chapterNumber));
    }
    const auto& level = chapter->Levels[static_cast<std::size_t>(levelNumber - 1)];
    // Set before SelectLevel, so the game's selected chapter already matches the level when it is
    // opened.
    game->CurrentSelectedLocation = chapter;
    game->SelectLevel(level, true);
    const WordCirlceController* circle = game->MainWordCirlceController().Get();
    // Success is judged by the result: the circle must now hold this very level, otherwise the
    // command fails instead of answering as if it had opened.
    if (circle == nullptr || circle->CurrentLevel() != level) {
      throw engine::headless::DriverError("the play screen refused this level (see log)");
    }
    return Json::object();
  });
}

}  // namespace scene
