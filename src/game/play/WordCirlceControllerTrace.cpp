// WordCirlceController: the trace (adding and taking off tiles, the lines drawn every frame, the
// end of a trace), the word check and the match sequence, and the hint.
// The match reports up to the game controller, which owns the profile, the analytics and the
// screens: the found word and its record, then the completion popup. The controller calls into
// the circle for other reasons only (a level to put on screen, whether a trace or a match is
// running before it opens a popup or leaves the screen), so no data goes round.
#include <algorithm>

#include "game/audio/SoundManager.h"
#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"
#include "game/ui/MenuSwiper.h"
#include "platform/base/Text.h"
#include "platform/core/Application.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace {

// Depth of the finger end of the trace line.
constexpr float kFingerDepth = 90.0f;

// Reads as silence when the sound manager or its slider is absent.
float EffectsVolume() {
  const SoundManager* sound = SoundManager::Instance();
  return sound != nullptr && sound->EffectsSlider ? sound->EffectsSlider->Value() : 0.0f;
}

void PlayEffect(InteractibleAudioType type, float pitch, std::int64_t vibrate) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(type, 0.0f, pitch, EffectsVolume(), false, vibrate);
}

}  // namespace

bool WordCirlceController::LevelIsMatched() const {
  // A level without records is not one a player can finish, so it never counts as complete.
  if (!currentLevel_ || currentLevel_->words.empty()) return false;
  // A null record counts as not passed, so a single one keeps the level from being complete.
  return std::all_of(currentLevel_->words.begin(), currentLevel_->words.end(),
                     [](const auto& record) { return record && record->wordPassed; });
}

WordBarController* WordCirlceController::CurrentWordBar() const {
  const WordItemController* card = CurrentWordItem();
  return card != nullptr ? card->AssociatedWordBarController.Get() : nullptr;
}

// Starting a trace just raises the flag, while ending runs the whole of EndTrace, even if no trace
// was in progress.
void WordCirlceController::SetLineIsDrawning(bool drawing) {
  if (drawing) {
    lineIsDrawning = true;
    return;
  }
  EndTrace();
}

// The verdict comes from the card's matched flag, not from the traced letters. MatchAsync
// therefore sets that flag before it ends the trace; in the other order a correct word would flash
// in WrongColor.
void WordCirlceController::EndTrace() {
  lineIsDrawning = false;
  const WordItemController* card = CurrentWordItem();
  const bool found = card != nullptr && card->WordIsMatched();
  const engine::Color flash = found ? RightColor : WrongColor;
  for (const auto& tile : Letters) {
    if (!tile) continue;
    tile->SetSlectedTextColor(false);
    StartRoutine(PlayColorAnimationAsync(tile->BackGroundImage, flash, engine::Color::White(), 0.25f));
    StartRoutine(PlayScaleAnimationAsync(engine::Ref<engine::SceneObject>(tile->Object()), 0.3f, {1, 1, 1}, 0.25f, 0.0f));
  }
  // A fresh list replaces the old one instead of clearing it, so a shared pointer taken earlier
  // through PassedLetters keeps its tiles, but a plain reference into the old list may dangle.
  passedLetters_ = std::make_shared<std::vector<engine::Ref<LetterController>>>();
  if (WordBarController* bar = CurrentWordBar()) bar->ClearWordBarLetters(flash, !found);
  PlayEffect(found ? InteractibleAudioType::Sound_4 : InteractibleAudioType::Piano_02, 0.0f, 50);
}

void WordCirlceController::AddPassedLetter(LetterController* controller) {
  if (controller == nullptr || LevelIsMatched()) return;
  MainGameManager* game = MainGameManager::Instance();
  if (game != nullptr) {
    if (game->CurrentTutorialItem() == MainGameManager::TutorialItem::Tip) return;
    if (game->CurrentTutorialItem() == MainGameManager::TutorialItem::WordCircle && game->PlayingTutorial()) {
      game->StopTutorial();
    }
  }
  if (!passedLetters_) passedLetters_ = std::make_shared<std::vector<engine::Ref<LetterController>>>();
  auto& passed = *passedLetters_;
  const auto at = std::find(passed.begin(), passed.end(), engine::Ref<LetterController>(controller));
  bool forward = true;
  if (at == passed.end()) {
    controller->SetSlectedTextColor(true);
    passed.emplace_back(controller);
    StartRoutine(PlayScaleAnimationAsync(engine::Ref<engine::SceneObject>(controller->Object()), 0.3f, {1, 1, 1}, 0.25f, 0.0f));
  } else if (passed.size() >= 2 && at == passed.end() - 2) {
    if (passed.back()) passed.back()->SetSlectedTextColor(false);
    passed.pop_back();
    forward = false;
  } else {
    CheckWord();
    return;
  }
  WordBarController* bar = CurrentWordBar();
  // A revealed letter that contradicts the tile ends the trace: the list is then new.
  if (bar != nullptr && !bar->LetterSelected(controller, static_cast<int>(passed.size()) - 1)) SetLineIsDrawning(false);
  const float n = lineIsDrawning ? static_cast<float>(passedLetters_->size()) : 0.0f;
  PlayEffect(InteractibleAudioType::Sound_3, forward ? 1.0f + n / 1000.0f : 0.9f - n / 1000.0f, 10);
  CheckWord();
}

// Judges once the trace is as long as the word, so wrong letters go unremarked until then. At full
// length a match starts MatchAsync and a mismatch ends the trace.
void WordCirlceController::CheckWord() {
  if (!passedLetters_) return;
  const WordItemController* card = CurrentWordItem();
  if (card == nullptr) return;
  const std::u16string word = engine::text::ToUtf16(card->OriginalWord);
  const auto& passed = *passedLetters_;
  if (passed.size() != word.size() || passed.empty()) return;
  bool same = true;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Case is ignored, and a missing tile gives an empty string, which matches no letter.
    const std::u16string traced = passed[i] ? engine::text::ToLower(engine::text::ToUtf16(passed[i]->AssociatedLetter())) : u"";
    if (traced != engine::text::ToLower(word.substr(i, 1))) same = false;
  }
  if (same) {
    StartRoutine(MatchAsync());
  } else {
    SetLineIsDrawning(false);
  }
}

engine::Task WordCirlceController::MatchAsync() {
  // The found card's own record goes with the report and the progress: nothing looks it up again.
  WordItemController* card = CurrentWordItem();
  const WordBarController* cardBar = CurrentWordBar();
  const std::shared_ptr<data::SerializedWord> record = cardBar != nullptr ? cardBar->AssociatedSerializedWord : nullptr;
  if (MainGameManager* game = MainGameManager::Instance()) {
    game->SendAmplitudeEvent(analytics::Event::WordSuccessfullyIntroduced, record);
  }
  previuosWordMatchedTime_ = static_cast<float>(engine::Time::SinceStart());
  if (card != nullptr) card->SetWordIsMatched(true);
  // Durable in the frame it shows as found: the word, its coins and a finished level's reward
  // go into one save now, while the slots only start to turn green.
  MainGameManager* game = MainGameManager::Instance();
  if (game != nullptr) game->RecordFoundWord(record, cardBar != nullptr ? cardBar->ShownSlotCount() : 0);
  matching_ = true;
  // Ending the trace starts the card's credit sequence (the slots turn, the coins fly).
  SetLineIsDrawning(false);
  if (WordBarController* bar = CurrentWordBar()) co_await bar->ClearingBarRoutine;
  matching_ = false;
  // The match goes on the frame after the credit sequence ended, as it always has.
  co_await engine::NextFrame{};
  game = MainGameManager::Instance();
  if (!LevelIsMatched()) {
    SwipeToNextDefenition();
    co_return;
  }
  const auto finished = game != nullptr ? game->CurrentSelectedLevel : nullptr;
  if (game != nullptr) game->HideMainMenuPopup();
  co_await RolloutWord(0.5f);
  game = MainGameManager::Instance();
  // A player who left during the roll-out (and maybe opened another level) gets no popup.
  if (game == nullptr || !game->StillPlaying(finished)) co_return;
  if (game->CurrentSelectedLocation && game->CurrentSelectedLocation->LocationIsMatched()) {
    game->ShowLocationCompletePopup();
  } else {
    game->ShowLevelCompletePopup();
  }
}

// Prefers the right neighbour, then the left. If the right card's word is passed and the left
// one's is not, it swipes left; if neither is open, the bar stays where it is.
void WordCirlceController::SwipeToNextDefenition() {
  MenuSwiper* swiper = AssociatedDefenitionBarController.Get();
  if (swiper == nullptr) return;
  const auto open = [](const WordItemController* card) {
    if (card == nullptr || !card->AssociatedWordBarController) return false;
    const auto& record = card->AssociatedWordBarController->AssociatedSerializedWord;
    return record && !record->wordPassed;
  };
  if (open(swiper->RightItem())) {
    swiper->SwipeToNextWordItem(true);
  } else if (open(swiper->LeftItem())) {
    swiper->SwipeToNextWordItem(false);
  }
}

void WordCirlceController::ActivateTip() {
  if (WordBarController* bar = CurrentWordBar()) bar->ActivateTip();
  if (MainGameManager* game = MainGameManager::Instance()) game->SendAmplitudeEvent(analytics::Event::Hint);
}

// Takes the mouse in a development environment and the first touch elsewhere. Without a touch the
// previous point is kept, so the line's end stays put; before the first touch the mouse position
// is read anew on each call.
engine::Vector3 WordCirlceController::PointerWorldPoint() {
  const engine::Input& input = engine::Input::Current();
  std::optional<engine::Vector3> screen;
  if (engine::Application::Current().IsDevelopmentEnvironment()) {
    screen = input.MousePosition();
  } else if (const auto touch = input.FirstTouchPosition()) {
    screen = engine::Vector3(*touch, 0.0f);
  }
  if (screen) {
    lastPointer_ = engine::Camera::Main().ScreenToWorld(*screen);
    hasLastPointer_ = true;
  } else if (!hasLastPointer_) {
    // No touch yet in this run: the last position any pointer reported.
    lastPointer_ = engine::Camera::Main().ScreenToWorld(input.MousePosition());
  }
  return lastPointer_;
}

void WordCirlceController::Update() {
  EndTapAttemptOnPressOffRing();
  UpdateLines();
}

void WordCirlceController::UpdateLines() {
  // Emptying the lines first removes the segments of tiles that were taken off or of a trace that
  // ended.
  for (const auto& line : LineRenderers) {
    if (!line) continue;
    line->SetPositionCount(0);
    line->SetPositions({});
  }
  if (lineIsDrawning) {
    // A real trace takes over from the demonstration and leads on to the tip tutorial. Stopping
    // resets the handle, so this happens once and the demonstration's drawing below is skipped.
    if (FingerSimulationRoutine && FingerSimulationRoutine.IsRunning()) {
      StopFingerSimulation();
      if (MainGameManager* game = MainGameManager::Instance()) game->PlayTipTutorial(0.0f);
    }
    if (passedLetters_ && !passedLetters_->empty()) {
      const engine::Vector3 w = PointerWorldPoint();
      const auto& passed = *passedLetters_;
      // Bounded by the renderers too, so a trace with more tiles than lines stays inside the list.
      const std::size_t n = std::min(passed.size(), LineRenderers.size());
      for (std::size_t i = 0; i < n; ++i) {
        if (!LineRenderers[i] || !passed[i]) continue;
        const engine::Vector3 from = passed[i]->Object()->Position();
        // Three traced tiles use three lines: first to second, second to third, and third to the
        // pointer, whose depth is replaced by the fixed one.
        const engine::Vector3 to = i + 1 < passed.size() && passed[i + 1] ? passed[i + 1]->Object()->Position()
                                                                          : engine::Vector3(w.x, w.y, kFingerDepth);
        LineRenderers[i]->SetPositions({from, to});
      }
    }
  }
  if (FingerSimulationRoutine && FingerSimulationRoutine.IsRunning()) {
    const std::vector<engine::Vector3> points = fingerPoints;
    for (std::size_t c = 0; c < points.size() && c < LineRenderers.size(); ++c) {
      if (!LineRenderers[c]) continue;
      // The last point joins to the finger, or to itself when the finger is gone, which gives a
      // segment of no length.
      const engine::Vector3 to = c + 1 < points.size() ? points[c + 1] : (finger ? finger->Position() : points[c]);
      LineRenderers[c]->SetPositions({points[c], to});
    }
  }
}
