// WordCirlceController: putting a level on screen and taking it off: the cards, the trace lines,
// the shuffle and layout of the ring, the roll-in and roll-out, the mix button.
#include "game/play/WordCirlceController.h"

#include <algorithm>

#include "game/flow/MainGameManager.h"
#include "game/play/LevelCheck.h"
#include "game/ui/MenuSwiper.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tweens.h"

ENGINE_REFS(WordCirlceController, WordItems, BlurObjects, WordDefenition, Letters, Pivot, LineRenderer, LineRenderers,
            MixButton, HintButton, AssociatedWordBarController, DefenitionBar, AssociatedDefenitionBarController,
            MixedLetters, CoinImage, CoinCount, finger, currentWordItem_, enteredTile_)

namespace {

// Shared by the roll-out, the roll-in and the ring's layout, so their movements keep the same
// length.
constexpr float kSetUpSeconds = 0.5f;
// Seven tiles stand further out than fewer do: on the usual radius two neighbours' squares,
// meeting on a diagonal, come closer than a finger's gap. Eight stand every other one further out
// (the eight-letter radius) for the same reason.
constexpr float kSevenLetterRadius = 38.0f;

std::u16string LettersOf(const data::LevelCollection& level) {
  return std::u16string(level.Letters.begin(), level.Letters.end());
}

}  // namespace

// The smallest row decides, because a level's word may land on any card: rows of 8, 8 and 7 give
// 7. A missing card or bar counts as 0 and so makes the result 0. The first flag is needed since 0
// is also a real minimum.
std::size_t WordCirlceController::SlotCount() const {
  std::size_t fewest = 0;
  bool first = true;
  for (const auto& card : WordItems) {
    const std::size_t slots = card && card->AssociatedWordBarController ? card->AssociatedWordBarController->Letters.size() : 0;
    fewest = first ? slots : std::min(fewest, slots);
    first = false;
  }
  return fewest;
}

// Adds a new line component to each tile, so calling it twice would leave the earlier components
// on the tiles. SetWordCirle calls it only while the list is empty. Missing tiles are skipped, so
// a line shares its tile's index only when no tile before it is missing.
void WordCirlceController::MakeLineRenderers() {
  LineRenderers.clear();
  for (const auto& tile : Letters) {
    if (!tile) continue;
    engine::Ref<engine::LineRenderer> line = tile->Object()->AddComponent<engine::LineRenderer>();
    line->SetStartWidth(TraceLine.startWidth);
    line->SetEndWidth(TraceLine.endWidth);
    line->SetStartColor(TraceLine.startColor);
    line->SetEndColor(TraceLine.endColor);
    line->SetCornerVertices(TraceLine.cornerVertices);
    line->SetCapVertices(TraceLine.capVertices);
    line->SetAlignment(engine::LineAlignment::View);
    line->SetTextureMode(engine::LineTextureMode::Stretch);
    line->SetUseWorldSpace(true);
    line->SetMaterial(LineMaterial);
    line->SetMaterialColor(LineMaterialColor);
    line->SetWidthMultiplier(LineWidthMultiplier);
    line->SetSortingOrder(-1);
    LineRenderers.push_back(line);
  }
}

// Fills the cards, picks the current one and then starts the routine that moves things on screen.
// The order matters: the choice of card reads the matched state of cards just filled, and the
// roll-in brings the chosen card into view. A null level, or a scene without cards, leaves the
// current level as it was.
void WordCirlceController::SetWordCirle(std::shared_ptr<data::LevelCollection> level, bool loadFromMenu) {
  if (LineRenderers.empty()) MakeLineRenderers();
  if (WordItems.empty() || !level) return;
  // The limits are those of the scene itself: its tiles, its cards and the shortest row of slots.
  if (const auto problem = LevelCheck::Problem(*level, Letters.size(), WordItems.size(), SlotCount())) {
    engine::Log::Write("Level refused: " + *problem);
    // Nothing of an earlier level may stay playable under the refused one.
    currentLevel_.reset();
    for (const auto& tile : Letters) {
      if (tile) tile->Object()->SetActive(false);
    }
    if (DefenitionBar) DefenitionBar->SetActive(false);
    return;
  }
  if (DefenitionBar) DefenitionBar->SetActive(true);
  currentLevel_ = std::move(level);
  // Words and cards are paired by index, so they are handed out only when the counts agree.
  if (currentLevel_->words.size() == WordItems.size()) {
    for (std::size_t i = 0; i < WordItems.size(); ++i) {
      if (WordItems[i]) WordItems[i]->SetWordItem(currentLevel_->words[i], this);
    }
  }
  // A level opens on its first card still to be found, as a match moves on to one: a found
  // card takes no trace and no hint, so opening on it would leave the ring dead.
  currentWordItem_ = WordItems[0];
  // When no card is left to find, the first one stays current.
  for (const auto& card : WordItems) {
    if (card && !card->WordIsMatched()) {
      currentWordItem_ = card;
      break;
    }
  }
  // A set-up still waiting for its roll-out would otherwise go on beside the new one, lay out the
  // ring a second time and add the tiles to MixedLetters twice.
  if (SetWordRoutine) {
    SetWordRoutine.Stop();
    SetWordRoutine.Reset();
  }
  // Sets the counter straight to the profile's balance rather than counting it up coin by coin.
  if (const MainGameManager* game = MainGameManager::Instance(); game != nullptr && game->Player()) {
    SetCoins(game->Player()->Coins);
  }
  SetWordRoutine = StartRoutine(SetWordCircleAsync(engine::text::ToUtf8(LettersOf(*currentLevel_)), loadFromMenu));
}

// ShufleWord has to run before LayOutRing, which places the letters in the order held by
// ShufledWord. With loadFromMenu the roll-out is skipped and the new ring comes in at once.
engine::Task WordCirlceController::SetWordCircleAsync(std::string letters, bool loadFromMenu) {
  // Emptied before the roll-out wait, so a mix pressed meanwhile finds no tiles to move.
  MixedLetters.clear();
  if (!loadFromMenu) co_await RolloutWord(kSetUpSeconds);
  if (Pivot) Pivot->SetLocalEulerAngles({});
  RollInWord(kSetUpSeconds);
  ShufleWord(letters);
  MainGameManager* game = MainGameManager::Instance();
  if (game != nullptr && game->Player() && !game->Player()->tutorialWatched) game->PlayDefenitionTutorial(1.0f);
  LayOutRing(35.0f, 38.0f, kSetUpSeconds);
  // Hidden spare tiles go in as well. The ring's letters stand on the first tiles, so the first
  // mix finds them there and drops the spares from the list.
  for (const auto& tile : Letters) MixedLetters.push_back(tile);
}

// Works out where each tile ends by placing and rotating it for real, then puts it back in the
// centre and lets it fly out. Tiles beyond the letter count stay hidden.
void WordCirlceController::LayOutRing(float radius, float eightLetterRadius, float speed) {
  if (ShufledWord.empty() || Letters.empty() || !Pivot) return;
  for (const auto& tile : Letters) {
    if (!tile) continue;
    tile->Object()->SetActive(false);
    tile->Object()->SetLocalPosition({});
    tile->Object()->SetLocalEulerAngles({});
  }
  const std::u16string shuffled = engine::text::ToUtf16(ShufledWord);
  // A ring holds as many letters as it has tiles; a longer set is refused before it gets here.
  const std::size_t n = std::min(shuffled.size(), Letters.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto& tile = Letters[i];
    if (!tile) continue;
    engine::SceneObject& object = *tile->Object();
    // With eight letters and radii 35 and 38, tiles 0, 2, 4 and 6 stand at 35 and the odd ones at
    // 38. With seven letters both arguments are ignored.
    const float r = shuffled.size() == 7                       ? kSevenLetterRadius
                    : (shuffled.size() == 8 && i % 2 == 1) ? eightLetterRadius
                                                           : radius;
    object.SetLocalPosition({0.0f, r, 0.0f});
    tile->SetLeter(engine::text::ToUtf8(shuffled.substr(i, 1)), this);
    // Tiles are spread evenly from the top: six letters stand 60 degrees apart, so tile 2 is
    // turned by 120.
    object.RotateAround(Pivot->Position(), Pivot->Forward(),
                        360.0f / static_cast<float>(shuffled.size()) * static_cast<float>(i));
    // The turn around the pivot tilts the tile too; this sets the letter upright again.
    object.SetEulerAngles({});
    object.SetActive(true);
    // The end has to be read before the tile is moved back to the centre, where its flight starts.
    const engine::Vector3 end = object.LocalPosition();
    object.SetLocalPosition({});
    engine::tween::LocalMove(engine::Ref<engine::SceneObject>(&object), end, speed);
  }
  // The roll-out turns the ring from 0 to 179 and this turns it from -179 to 0, so both halves
  // spin the same way.
  Pivot->SetLocalEulerAngles({0.0f, 0.0f, -179.0f});
  engine::tween::LocalRotate(Pivot, {}, speed);
}

// Starts its animations and returns without waiting for them. currentWordItem_ must already be
// chosen, because the definition bar is moved to show it.
void WordCirlceController::RollInWord(float speed) {
  if (MainGameManager* game = MainGameManager::Instance(); game != nullptr && game->MainBackGroundFade()) {
    StartRoutine(PlayColorAnimationAsync(game->MainBackGroundFade(), game->MainBackGroundFade()->GetColor(),
                                         {1.0f, 1.0f, 1.0f, 0.0f}, speed));
  }
  engine::Ref<engine::SceneObject> self(Object());
  // The ring comes in from the right, while the roll-out leaves to the left at -1200, so old and
  // new levels travel in one direction.
  self->SetLocalPosition({1200.0f, 0.0f, 0.0f});
  engine::tween::LocalJump(self, {}, 20.0f, 1, speed);
  if (AssociatedDefenitionBarController) {
    AssociatedDefenitionBarController->ResetMenuPosition();
    AssociatedDefenitionBarController->BringIntoView(currentWordItem_.Get());
    if (const auto& content = AssociatedDefenitionBarController->Content) {
      content->SetLocalPosition({2000.0f, 0.0f, 0.0f});
      engine::tween::LocalMoveX(content, 0.0f, speed);
    }
  }
}

// The caller can await this to know that the ring is off screen. Only the ring's own jump is
// watched; the pivot and the definition bar are given the same duration.
engine::Task WordCirlceController::RolloutWord(float speed) {
  if (Pivot) {
    Pivot->SetLocalEulerAngles({});
    engine::tween::LocalRotate(Pivot, {0.0f, 0.0f, 179.0f}, speed);
  }
  const engine::Tween move = engine::tween::LocalJump(engine::Ref<engine::SceneObject>(Object()),
                                                      {-1200.0f, 0.0f, 0.0f}, 20.0f, 1, speed);
  if (AssociatedDefenitionBarController) {
    AssociatedDefenitionBarController->ResetMenuPosition();
    if (const auto& content = AssociatedDefenitionBarController->Content) engine::tween::LocalMoveX(content, -2000.0f, speed);
  }
  while (move.IsPlaying()) co_await engine::NextFrame{};
}

void WordCirlceController::ShufleWord(const std::string& word) {
  const std::u16string letters = engine::text::ToUtf16(word);
  // An empty word leaves the last arrangement in place.
  if (letters.empty()) return;
  const std::string previous = ShufledWord;
  ShufledWord.clear();
  // Letters all alike have no other arrangement: the stored order is then the only answer.
  const bool oneArrangement = std::all_of(letters.begin(), letters.end(), [&](char16_t c) { return c == letters[0]; });
  const int n = static_cast<int>(letters.size());
  do {
    // Indexes are drawn rather than letters, so a letter that occurs twice is kept twice.
    std::vector<int> order;
    do {
      const int draw = engine::Random::Range(0, n);
      // A repeated draw is dropped and drawn again: for three letters, draws 2, 2, 0, 1 give the
      // order 2, 0, 1.
      if (std::find(order.begin(), order.end(), draw) == order.end()) order.push_back(draw);
    } while (static_cast<int>(order.size()) < n);
    std::u16string arranged;
    for (const int index : order) arranged.push_back(letters[static_cast<std::size_t>(index)]);
    ShufledWord = engine::text::ToUtf8(arranged);
  } while (!oneArrangement && ShufledWord == word && ShufledWord != previous);
}

// Does nothing during a running mix, in the tutorial, or without a level, which is also the state
// after a level was refused. ShufledWord is rearranged first, because the routine reads its
// targets from it.
void WordCirlceController::MixLetters() {
  const MainGameManager* game = MainGameManager::Instance();
  if (mixing || (game != nullptr && game->PlayingTutorial()) || !currentLevel_) return;
  ShufleWord(engine::text::ToUtf8(LettersOf(*currentLevel_)));
  StartRoutine(MixLettersAsync());
  if (MainGameManager* sender = MainGameManager::Instance()) sender->SendAmplitudeEvent(analytics::Event::MixLetters);
}

// The tiles keep their letters and change places, unlike LayOutRing, which gives the letters out
// anew.
engine::Task WordCirlceController::MixLettersAsync() {
  if (mixing) co_return;
  mixing = true;
  std::vector<engine::Ref<LetterController>> used;
  const std::u16string shuffled = engine::text::ToUtf16(ShufledWord);
  std::vector<engine::Vector3> targets;
  // The places are noted before any tile moves. Entry i is the place of letter i in the present
  // order, since MixedLetters is kept in ring order.
  for (const auto& tile : MixedLetters) targets.push_back(tile ? tile->Object()->LocalPosition() : engine::Vector3{});
  for (std::size_t i = 0; i < shuffled.size() && i < targets.size(); ++i) {
    const std::u16string letter = engine::text::ToLower(shuffled.substr(i, 1));
    for (const auto& tile : MixedLetters) {
      // A tile is taken once, so the second of two equal letters goes to the other tile that
      // carries it.
      if (!tile || std::find(used.begin(), used.end(), tile) != used.end()) continue;
      if (engine::text::ToLower(engine::text::ToUtf16(tile->AssociatedLetter())) != letter) continue;
      engine::Ref<engine::SceneObject> object(tile->Object());
      engine::tween::LocalMove(object, targets[i], 0.25f);
      PlayScaleAnimation(object, 0.25f, {1, 1, 1}, 0.25f, 0.0f);
      used.push_back(tile);
      break;
    }
  }
  // The tiles now stand in the new order, and the next mix needs them listed that way to read its
  // places correctly.
  MixedLetters = used;
  // As long as the moves take. Without the wait a second mix could note the places of tiles still
  // in flight and leave them off the ring.
  co_await engine::Seconds(0.25f);
  mixing = false;
}

// Shows a single word on its own bar instead of a level's cards. A null word still stops the
// running set-up and refreshes the coins, but starts nothing new.
void WordCirlceController::SetWord(std::shared_ptr<data::SerializedWord> word, bool loadFromMenu) {
  if (SetWordRoutine) {
    SetWordRoutine.Stop();
    SetWordRoutine.Reset();
  }
  if (const MainGameManager* game = MainGameManager::Instance(); game != nullptr && game->Player()) {
    SetCoins(game->Player()->Coins);
  }
  if (word) SetWordRoutine = StartRoutine(SetWordAsync(std::move(word), loadFromMenu));
}

// Follows the same steps as SetWordCircleAsync, with the ring made from the word's own letters.
engine::Task WordCirlceController::SetWordAsync(std::shared_ptr<data::SerializedWord> word, bool loadFromMenu) {
  MixedLetters.clear();
  if (!loadFromMenu) co_await RolloutWord(kSetUpSeconds);
  if (Pivot) Pivot->SetLocalEulerAngles({});
  if (AssociatedWordBarController) {
    // The slots must have their letters before the stored hints are shown, because setting the
    // letters clears the revealed marks.
    AssociatedWordBarController->SetWordBar(word->word, this, word);
    AssociatedWordBarController->ActivatePlayerTips();
  }
  RollInWord(kSetUpSeconds);
  OriginalWord = word->word;
  PartOfSpeech = word->partOfSpeech;
  std::string shown = word->defenition;
  // A definition may hold several parts separated by semicolons. Parts that contain the word
  // itself would give the answer away, so they are logged and left out: for "cat", "a cat;small
  // pet" becomes "small pet". A definition without a semicolon is shown as it is.
  if (shown.find(';') != std::string::npos) {
    std::vector<std::string> kept;
    for (const std::string& part : engine::text::Split(word->defenition, ';')) {
      if (engine::text::Contains(part, word->word)) {
        engine::Log::Write(part);
      } else {
        kept.push_back(part);
      }
    }
    // If every part names the word, the full definition is shown rather than an empty one.
    if (!kept.empty()) shown = engine::text::Join(kept, ";");
  }
  defenition_ = engine::text::UpperFirst(shown);
  if (WordDefenition) WordDefenition->SetText(defenition_);
  ShufleWord(word->word);
  LayOutRing(34.0f, 38.0f, kSetUpSeconds);
  // Filled after the layout in tile order, which is the ring order MixLettersAsync starts from.
  for (const auto& tile : Letters) MixedLetters.push_back(tile);
}

void WordCirlceController::ShowBlurObjects(bool show) {
  for (const auto& blurObject : BlurObjects) {
    if (blurObject) blurObject->SetActive(show);
  }
}
