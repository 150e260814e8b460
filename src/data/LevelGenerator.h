#pragma once
// The level generator shared by the level tool and the game controller: it sorts input words
// into length pools and grows one level per seed word, phase by phase (rings of 5, 6, 7, 8
// letters). Its owner drives it one seed per frame and keeps the level lists between runs.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/LevelCollection.h"
#include "data/LevelsDataBase.h"
#include "data/SerializedWord.h"

namespace data {

class LevelGenerator {
 public:
  using WordList = std::vector<std::shared_ptr<data::SerializedWord>>;
  using LevelList = std::vector<std::shared_ptr<data::LevelCollection>>;

  static constexpr int kBaseLimit = 45;          // levels at which a phase stops
  static constexpr int kLevelLimit = 3;          // words that complete a level
  static constexpr int kPhaseCount = 4;
  static constexpr int kMaxDefinitionLength = 100;
  static constexpr int kShortestWord = 3;
  static constexpr int kLongestWord = 8;

  // A word the letters let into a level as grown so far, put to the join test. Records are named
  // by their place in the run's input, so a test can keep what it learns of each one in a table.
  struct JoinOffer {
    const data::SerializedWord& word;
    std::size_t recordId;                   // place of word in the input
    const data::LevelCollection& level;
    std::span<const std::size_t> memberIds;  // places of level.words in the input, in order
  };
  // A further test a word must pass to join a level (the content tools keep cards from giving
  // another answer of the level away); asked only once the letters allow the word. Empty: every
  // word the letters allow may join.
  using JoinTest = std::function<bool(const JoinOffer& offer)>;

  struct PhaseSummary {
    int maxLetterCount = 0;
    int seedsTaken = 0;   // CurrentWordInBase when the phase ended
    int levelsMade = 0;   // levels this run appended to the phase's list
  };

  // Makes the length pools new from input (definitions over 100 characters are left out) and
  // readies a run; the level lists keep what earlier runs made.
  void StartRun(const WordList& input);
  // True when another seed is due; moves on to the next phase (resetting CurrentWordInBase) as
  // phases end. False once the last phase is over.
  bool HasNextSeed();
  // Takes the next seed and grows its level; call only after HasNextSeed returned true.
  void TakeSeed();

  // Takes effect from the next offer; a word it refuses stays unused and is offered again later.
  void SetJoinTest(JoinTest test) { joinTest_ = std::move(test); }

  bool Running() const { return running_; }
  std::int32_t CurrentWordInBase() const { return currentWordInBase_; }
  // Phase now filling, 0-based; kPhaseCount when no run is going.
  int CurrentPhase() const { return phase_; }
  const std::vector<PhaseSummary>& PhaseSummaries() const { return summaries_; }

  // Level list of a phase (0: FirstLevels with rings of 5, ... 3: FourthLevels with 8).
  const LevelList& Levels(int phase) const { return levels_.at(static_cast<std::size_t>(phase)); }
  // Length pool of words with length letters (3 to 8), in input order.
  WordList Pool(int length) const;
  // Number of words in that pool (0 outside 3 to 8).
  std::size_t PoolSize(int length) const;
  // The four level lists as a pool file; the levels are shared, not copied.
  data::LevelsDataBase PoolFile() const;

 private:
  struct PoolEntry {
    std::shared_ptr<data::SerializedWord> record;
    std::u16string word16;
    std::size_t wordId;  // equal word strings share an id, so "used" is one flag per string
    std::size_t recordId;  // place in the input
  };
  using EntryPool = std::vector<PoolEntry>;

  const EntryPool& PoolOf(int length) const { return pools_[static_cast<std::size_t>(length - kShortestWord)]; }
  void EnterPhase(int phase);
  // Offers the entry to the level when its word is unused; true once the level is complete.
  bool Offer(data::LevelCollection& level, const PoolEntry& entry);

  std::array<EntryPool, kLongestWord - kShortestWord + 1> pools_;
  std::array<LevelList, kPhaseCount> levels_;
  JoinTest joinTest_;
  std::vector<bool> wordsInCollection_;  // by wordId: the string joined a level in this run
  std::vector<std::size_t> memberIds_;   // record ids of the level being grown
  std::u16string newTiles_;              // scratch for the letter test
  std::vector<PhaseSummary> summaries_;
  bool running_ = false;
  int phase_ = kPhaseCount;
  std::size_t nextSeed_ = 0;
  bool phaseOver_ = false;
  std::size_t levelsAtPhaseStart_ = 0;
  std::int32_t currentWordInBase_ = 0;
};

}  // namespace data
