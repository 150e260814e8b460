/*
 * Grows three-word levels out of pools of unused words, one seed at a time. StartRun fills the
 * pools and enters phase 0; after that HasNextSeed and TakeSeed alternate, the first settling the
 * phase, the second putting a seed and then fill words, longest first, through Offer. Pools,
 * used-word flags and summaries are rebuilt for each run, while levels_ carries over.
 */
#include "data/LevelGenerator.h"

#include <unordered_map>

#include "platform/base/Text.h"
#include "data/DefinitionLength.h"

namespace data {
namespace {

// Lengths must stay within kShortestWord to kLongestWord, since PoolOf indexes pools_ unchecked. A
// seed shorter than maxLetterCount leaves free tiles: in phase 0 "cat" lays three, "actor" adds o
// and r to reach five, and "taco" then fits without a new tile.
struct PhasePlan {
  int maxLetterCount;
  int seedLength;
  std::vector<int> fillLengths;  // pools offered after the seed, in this order
};

// Phase 1 grows its 5-letter rings from three-letter seeds.
const std::array<PhasePlan, LevelGenerator::kPhaseCount>& Plans() {
  static const std::array<PhasePlan, LevelGenerator::kPhaseCount> plans = {{
      {5, 3, {5, 4, 3}},
      {6, 5, {6, 5, 4, 3}},
      {7, 6, {7, 6, 5, 4, 3}},
      {8, 7, {8, 7, 6, 5, 4, 3}},
  }};
  return plans;
}

}  // namespace

void LevelGenerator::StartRun(const WordList& input) {
  for (auto& pool : pools_) pool = EntryPool();
  std::unordered_map<std::string, std::size_t> wordIds;
  for (std::size_t recordId = 0; recordId < input.size(); ++recordId) {
    const auto& record = input[recordId];
    // Skipped records still advance recordId, so it stays the place in input.
    if (!record || GetDefenitionLenght(*record) > kMaxDefinitionLength) continue;
    std::u16string word16 = engine::text::ToUtf16(record->word);
    const auto length = static_cast<int>(word16.size());
    if (length < kShortestWord || length > kLongestWord) continue;
    // A new string gets the count of distinct strings before it, a repeated one its earlier id.
    // Both entries stay in the pool, but once one joins a level the other is passed over.
    const std::size_t wordId = wordIds.emplace(record->word, wordIds.size()).first->second;
    pools_[static_cast<std::size_t>(length - kShortestWord)].push_back({record, std::move(word16), wordId, recordId});
  }
  wordsInCollection_.assign(wordIds.size(), false);
  summaries_.clear();
  running_ = true;
  EnterPhase(0);
}

void LevelGenerator::EnterPhase(int phase) {
  phase_ = phase;
  nextSeed_ = 0;
  phaseOver_ = false;
  currentWordInBase_ = 0;
  if (phase < kPhaseCount) {
    levelsAtPhaseStart_ = levels_[static_cast<std::size_t>(phase)].size();
    summaries_.push_back({Plans()[static_cast<std::size_t>(phase)].maxLetterCount, 0, 0});
  }
}

bool LevelGenerator::HasNextSeed() {
  // Loops because a newly entered phase may have an empty seed pool; it is then left at once, its
  // summary still at zero.
  while (running_) {
    const PhasePlan& plan = Plans()[static_cast<std::size_t>(phase_)];
    if (!phaseOver_ && nextSeed_ < PoolOf(plan.seedLength).size()) return true;
    if (phase_ + 1 >= kPhaseCount) {
      running_ = false;
      phase_ = kPhaseCount;
      return false;
    }
    EnterPhase(phase_ + 1);
  }
  return false;
}

// The result tells whether the level is full, not whether entry joined. Take needs newTiles_
// exactly as the Admits call before it left them, and memberIds_ must grow in step with
// level.words.
bool LevelGenerator::Offer(data::LevelCollection& level, const PoolEntry& entry) {
  // The letter test is cheap and refuses nearly every offer, so the join test comes after it.
  if (!wordsInCollection_[entry.wordId] && level.Admits(*entry.record, entry.word16, newTiles_) &&
      (!joinTest_ || joinTest_({*entry.record, entry.recordId, level, memberIds_}))) {
    level.Take(entry.record, newTiles_);
    memberIds_.push_back(entry.recordId);
    wordsInCollection_[entry.wordId] = true;
  }
  return level.words.size() >= static_cast<std::size_t>(kLevelLimit);
}

void LevelGenerator::TakeSeed() {
  if (!running_ || phase_ >= kPhaseCount) return;
  const auto phaseIndex = static_cast<std::size_t>(phase_);
  const PhasePlan& plan = Plans()[phaseIndex];
  const EntryPool& seeds = PoolOf(plan.seedLength);
  if (phaseOver_ || nextSeed_ >= seeds.size()) return;

  ++currentWordInBase_;
  auto level = std::make_shared<data::LevelCollection>();
  level->MaxLetterCount = plan.maxLetterCount;
  memberIds_.clear();
  // A used seed is passed over, but its level is still grown from the fill pools.
  bool complete = Offer(*level, seeds[nextSeed_++]);
  for (std::size_t p = 0; p < plan.fillLengths.size() && !complete; ++p) {
    for (const PoolEntry& entry : PoolOf(plan.fillLengths[p])) {
      if ((complete = Offer(*level, entry))) break;
    }
  }

  LevelList& currentLevel = levels_[phaseIndex];
  // A level short of three words is dropped, yet the words it took stay marked used for the rest
  // of the run.
  if (complete) currentLevel.push_back(level);
  // EnterPhase pushed this phase's summary last; refreshing it after each seed leaves it final
  // whenever the phase ends.
  PhaseSummary& summary = summaries_.back();
  summary.seedsTaken = currentWordInBase_;
  summary.levelsMade = static_cast<int>(currentLevel.size() - levelsAtPhaseStart_);
  if (currentLevel.size() == static_cast<std::size_t>(kBaseLimit)) phaseOver_ = true;
}

LevelGenerator::WordList LevelGenerator::Pool(int length) const {
  WordList words;
  if (length < kShortestWord || length > kLongestWord) return words;
  for (const PoolEntry& entry : PoolOf(length)) words.push_back(entry.record);
  return words;
}

std::size_t LevelGenerator::PoolSize(int length) const {
  if (length < kShortestWord || length > kLongestWord) return 0;
  return PoolOf(length).size();
}

data::LevelsDataBase LevelGenerator::PoolFile() const {
  data::LevelsDataBase pools;
  pools.FirstLevels = levels_[0];
  pools.SecondLevels = levels_[1];
  pools.ThirdLevels = levels_[2];
  pools.FourthLevels = levels_[3];
  return pools;
}

}  // namespace data
