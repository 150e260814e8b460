#pragma once
// The play screen's controller: the ring of letter tiles, the trace lines over it, the three
// definition cards of the level and the coin counter. Showing or hiding its object shows or
// hides the play screen. It puts a level on screen (roll-in, shuffle, fly-out), follows the
// trace, judges it, runs the match sequence and gives every feedback animation of the screen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/LevelCollection.h"
#include "data/SerializedWord.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineHandle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Task.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LineRenderer.h"
#include "platform/widgets/Text.h"
#include "game/play/LetterController.h"
#include "game/play/WordBarController.h"
#include "game/play/WordItemController.h"

class MenuSwiper;

class WordCirlceController : public engine::ComponentOf<WordCirlceController> {
 public:
  // The definition cards of a level, element 0 the middle one after a reset.
  std::vector<engine::Ref<WordItemController>> WordItems;
  // The middle card's word, written by the definition bar after every move.
  std::string CurrentWordItemWord;
  // Objects hidden while a popup is open.
  std::vector<engine::Ref<engine::SceneObject>> BlurObjects;
  // The flashes of a wrong and of a found word (the scene hands over the look's colours).
  engine::Color WrongColor = engine::Color::White();
  engine::Color RightColor = engine::Color::White();
  // Single-word set-up (SetWord): its definition label, word and part of speech. Named by the
  // design; unused here.
  engine::Ref<engine::Text> WordDefenition;
  std::string OriginalWord;
  // The letters in the order the last shuffle placed them around the ring.
  std::string ShufledWord;
  std::string PartOfSpeech;  // of the single-word set-up; named by the design; unused here
  // The ring tiles, children of Pivot.
  std::vector<engine::Ref<LetterController>> Letters;
  // The ring's centre: the tiles stand around it and it spins during set-up and roll-out.
  engine::Ref<engine::SceneObject> Pivot;
  engine::Ref<engine::LineRenderer> LineRenderer;
  std::string LineMaterial;
  // The tint of LineMaterial (the trace's colour).
  engine::Color LineMaterialColor = engine::Color::White();
  // Scales the trace widths from the tiles' units to the look the scene wants.
  float LineWidthMultiplier = 1.0f;
  // How each trace segment is drawn, handed over by the scene: widths in the tiles' units (times
  // LineWidthMultiplier), colours over the material's tint, vertices rounding joins and ends.
  struct TraceLineLook {
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::White();
    int cornerVertices = 0;
    int capVertices = 0;
  };
  TraceLineLook TraceLine;
  // One per tile, made at the first set-up; segment i of a path is drawn by element i.
  std::vector<engine::Ref<engine::LineRenderer>> LineRenderers;
  engine::Ref<engine::SceneObject> MixButton;
  engine::Ref<engine::SceneObject> HintButton;
  // Word bar of the single-word set-up; named by the design; unused here.
  engine::Ref<WordBarController> AssociatedWordBarController;
  engine::Ref<engine::SceneObject> DefenitionBar;
  engine::Ref<MenuSwiper> AssociatedDefenitionBarController;
  engine::RoutineHandle SetWordRoutine;
  // The tiles in slot order: element i stands at ring position i.
  std::vector<engine::Ref<LetterController>> MixedLetters;
  engine::Ref<engine::SceneObject> CoinImage;
  engine::Ref<engine::Text> CoinCount;
  // The coin count now displayed; it trails the profile's coins while the count runs.
  std::int32_t Coins = 0;
  engine::RoutineHandle FingerSimulationRoutine;
  std::vector<engine::Vector3> fingerPoints;
  engine::Ref<engine::SceneObject> finger;

  // --- properties (inline here; the two that compute, in WordCirlceControllerTrace.cpp) ---
  const std::string& Defenition() const { return defenition_; }
  WordItemController* CurrentWordItem() const { return currentWordItem_.Get(); }
  void SetCurrentWordItem(engine::Ref<WordItemController> item) { currentWordItem_ = std::move(item); }
  float PreviuosWordMatchedTime() const { return previuosWordMatchedTime_; }
  void SetPreviuosWordMatchedTime(float seconds) { previuosWordMatchedTime_ = seconds; }
  float PreviousLevelCompleteTime() const { return previousLevelCompleteTime_; }
  void SetPreviousLevelCompleteTime(float seconds) { previousLevelCompleteTime_ = seconds; }
  float PreviuosLocationComplete() const { return previuosLocationComplete_; }
  void SetPreviuosLocationComplete(float seconds) { previuosLocationComplete_ = seconds; }
  bool Matching() const { return matching_; }
  void SetMatching(bool matching) { matching_ = matching; }
  // The tiles traced so far, in order; null before the first trace.
  const std::shared_ptr<std::vector<engine::Ref<LetterController>>>& PassedLetters() const { return passedLetters_; }
  // The level on screen; null before one is set up.
  const std::shared_ptr<data::LevelCollection>& CurrentLevel() const { return currentLevel_; }
  void SetCurrentLevel(std::shared_ptr<data::LevelCollection> level) { currentLevel_ = std::move(level); }
  // A trace is in progress. Setting false ends the trace, with its flash, slots and sound.
  bool LineIsDrawning() const { return lineIsDrawning; }
  void SetLineIsDrawning(bool drawing);
  // The level on screen has at least one word record and every record is passed.
  bool LevelIsMatched() const;
  bool Mixing() const { return mixing; }

  // --- set-up: ring, cards, roll-in and roll-out, blur (WordCirlceController.cpp) ---
  // Puts a level on screen; loadFromMenu false rolls the old ring out first.
  void SetWordCirle(std::shared_ptr<data::LevelCollection> level, bool loadFromMenu);
  // Brings the ring and the definition bar in from the right.
  void RollInWord(float speed);
  // Sends the ring and the definition bar out to the left; ends when the ring's jump has.
  engine::Task RolloutWord(float speed);
  // Sets ShufledWord to a random arrangement of word (never the stored order, if another exists).
  void ShufleWord(const std::string& word);
  // The mix button: re-shuffles the tiles in place.
  void MixLetters();
  // Single-word set-up. Named by the design; unused here.
  void SetWord(std::shared_ptr<data::SerializedWord> word, bool loadFromMenu);
  void RemapRefs(const engine::RefRemap& remap) override;


  // Shows or hides every blur object, in order.
  void ShowBlurObjects(bool show);

  // --- tracing, the word check, the match and the hint (WordCirlceControllerTrace.cpp) ---
  // The finger reached a tile during a trace.
  void AddPassedLetter(LetterController* controller);
  // A pointer went down on a ring tile that may take a letter: starts a trace, or, with tap to
  // spell, goes on with the attempt (tapping the last tile again takes it off).
  void PressTile(LetterController* controller);
  // A pointer that is down came onto a ring tile during an attempt.
  void EnterTile(LetterController* controller);
  // The pointer that pressed a tile was lifted: the end of a trace, but with tap to spell a
  // press that entered no other tile leaves the attempt open for the next tap.
  void ReleaseTile();
  // Rebuilds the trace lines from nothing; run every frame.
  void UpdateLines();
  // The hint popup's confirmation: one hint on the current card.
  void ActivateTip();
  void Update() override;

  // --- coins, feedback animations, the tutorial's demonstration (WordCirlceControllerFeedback.cpp) ---
  void SetCoins(std::int32_t coins);
  void UpdateCoins();
  // The counter shows one more coin, never more than the profile holds.
  void CountOneCoin();
  engine::Task UpdateCoinsAsync();
  engine::RoutineHandle PlayScaleAnimation(engine::Ref<engine::SceneObject> obj, float time,
                                           engine::Vector3 originalScale, float strength, float delay);
  engine::Task PlayScaleAnimationAsync(engine::Ref<engine::SceneObject> obj, float time, engine::Vector3 originalScale,
                                       float strength, float delay);
  engine::RoutineHandle PlayColorAnimation(engine::Ref<engine::Image> image, engine::Color startColor,
                                           engine::Color endColor, float time);
  engine::Task PlayColorAnimationAsync(engine::Ref<engine::Image> image, engine::Color startColor,
                                       engine::Color endColor, float time);
  // The word-circle tutorial's tracing demonstration.
  void PlayFingerSimulation();
  void StopFingerSimulation();

 private:
  // WordCirlceController.cpp
  engine::Task SetWordCircleAsync(std::string letters, bool loadFromMenu);
  engine::Task SetWordAsync(std::shared_ptr<data::SerializedWord> word, bool loadFromMenu);
  engine::Task MixLettersAsync();
  void MakeLineRenderers();
  void LayOutRing(float radius, float eightLetterRadius, float speed);
  // The fewest answer slots any card has.
  std::size_t SlotCount() const;
  // WordCirlceControllerTrace.cpp
  engine::Task MatchAsync();
  void CheckWord();
  void SwipeToNextDefenition();
  void EndTrace();
  // Takes the last tile off the attempt, as stepping back would; the attempt ends quietly when
  // it was the only one.
  void TakeOffLastLetter();
  // With tap to spell, a press anywhere off the ring ends an open attempt as a release would.
  void EndTapAttemptOnPressOffRing();
  // The pointer's world point for the finger end of the line (the last known one when none).
  engine::Vector3 PointerWorldPoint();
  WordBarController* CurrentWordBar() const;
  // WordCirlceControllerFeedback.cpp
  engine::Task PlayFingerSimulationAsync();

  std::string defenition_;
  engine::Ref<WordItemController> currentWordItem_;
  std::shared_ptr<data::LevelCollection> currentLevel_;
  std::shared_ptr<std::vector<engine::Ref<LetterController>>> passedLetters_;
  bool lineIsDrawning = false;
  bool mixing = false;
  bool matching_ = false;
  float previuosWordMatchedTime_ = 0.0f;
  float previousLevelCompleteTime_ = 0.0f;
  float previuosLocationComplete_ = 0.0f;
  engine::Vector3 lastPointer_;
  bool hasLastPointer_ = false;
  // Tap to spell: tiles in the attempt when the latest tile press was handled, that press's
  // number, and the last press number looked at.
  std::size_t tilesAtPress_ = 0;
  std::int64_t tilePress_ = -1;
  std::int64_t pressesSeen_ = 0;
  // The tile a pointer last came onto during an attempt, and the press that was then the latest.
  engine::Ref<LetterController> enteredTile_;
  std::int64_t enteredPress_ = -1;
  bool enteredChanged_ = false;
};
