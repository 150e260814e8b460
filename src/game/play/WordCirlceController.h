#pragma once
// The play screen's controller: the letter ring, the trace and the definition cards. Showing
// or hiding its object shows or hides the play screen. This holds what the game controller's
// start-up and popups read; the ring's play grows here.

#include <memory>
#include <vector>

#include "data/LevelCollection.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "game/play/WordItemController.h"

namespace engine {
class SceneObject;
}

class WordCirlceController : public engine::ComponentOf<WordCirlceController> {
 public:
  // The definition cards of a level, element 0 the middle one after a reset.
  std::vector<engine::Ref<WordItemController>> WordItems;
  // Objects hidden while a popup is open.
  std::vector<engine::Ref<engine::SceneObject>> BlurObjects;

  // Shows or hides every blur object, in order.
  void ShowBlurObjects(bool show);

  // The card whose word is being answered; empty before a level is set up.
  WordItemController* CurrentWordItem() const { return currentWordItem_.Get(); }
  void SetCurrentWordItem(engine::Ref<WordItemController> item) { currentWordItem_ = std::move(item); }
  // The level on screen; null before one is set up.
  const std::shared_ptr<data::LevelCollection>& CurrentLevel() const { return currentLevel_; }
  void SetCurrentLevel(std::shared_ptr<data::LevelCollection> level) { currentLevel_ = std::move(level); }

  // A trace is in progress.
  bool LineIsDrawning() const { return lineIsDrawning; }
  void SetLineIsDrawning(bool drawing) { lineIsDrawning = drawing; }
  // The match sequence is running.
  bool Matching() const { return matching_; }
  void SetMatching(bool matching) { matching_ = matching; }
  // Every word of the level on screen is found; false with no level.
  bool LevelIsMatched() const { return currentLevel_ != nullptr && currentLevel_->LevelIsMatched(); }

  // Puts a level on screen; loadFromMenu: entered from a menu, so no old ring rolls out first.
  void SetWordCirle(std::shared_ptr<data::LevelCollection> level, bool loadFromMenu);
  // The timed routine that sends the ring and the bar out to the left over speed seconds.
  engine::Task RolloutWord(float speed);

  // Analytics time references, seconds since start; 0 until first set.
  float PreviuosWordMatchedTime() const { return previuosWordMatchedTime_; }
  void SetPreviuosWordMatchedTime(float seconds) { previuosWordMatchedTime_ = seconds; }
  float PreviousLevelCompleteTime() const { return previousLevelCompleteTime_; }
  void SetPreviousLevelCompleteTime(float seconds) { previousLevelCompleteTime_ = seconds; }
  float PreviuosLocationComplete() const { return previuosLocationComplete_; }
  void SetPreviuosLocationComplete(float seconds) { previuosLocationComplete_ = seconds; }

  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  float previuosWordMatchedTime_ = 0.0f;
  float previousLevelCompleteTime_ = 0.0f;
  float previuosLocationComplete_ = 0.0f;
  engine::Ref<WordItemController> currentWordItem_;
  std::shared_ptr<data::LevelCollection> currentLevel_;
  bool lineIsDrawning = false;
  bool matching_ = false;
};
