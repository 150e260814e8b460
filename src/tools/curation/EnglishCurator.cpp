/*
 * Reduces a list of word records to at most one per word and puts the most familiar first. Curate
 * groups the records by word and asks Choose for a verdict on each group. Choose tests the word
 * itself first, then its records, where WithClue may swap in a copy that GivesAway then judges.
 * The survivors are sorted before the limit cuts the list, so the cut takes the least familiar.
 * Settings and word lists are only read; the counts go into the caller's report.
 */
#include "tools/curation/EnglishCurator.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

#include "tools/curation/FunctionWords.h"
#include "tools/curation/PlainWord.h"
#include "tools/wordnet/PartOfSpeech.h"

namespace tools::curation {
namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes of non-ASCII text can be where char is signed.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsVerbOrAdverb(const wordnet::Synset& synset) {
  return synset.pos == wordnet::PartOfSpeech::Verb || synset.pos == wordnet::PartOfSpeech::Adverb;
}

// Builder records name the part of speech "Verb" or "Adverb"; play records may say it in lower case.
bool IsNounOrAdjectiveRecord(const data::SerializedWord& record) {
  // The test names what is refused, so any other label passes, even an empty one.
  const std::string pos = Lower(record.partOfSpeech);
  return pos != "verb" && pos != "adverb";
}

}  // namespace

bool EnglishCurator::CardGivesAnswerAway(const data::SerializedWord& record) {
  std::string_view definition = record.defenition;
  // Without a semicolon find returns npos and substr takes the whole definition. "Big cat; a
  // feline" leaves "big cat".
  std::string card = Lower(definition.substr(0, definition.find(';')));
  // This is a plain substring search, so "cat" is also found inside "category".
  return card.find(Lower(record.word)) != std::string::npos;
}

bool EnglishCurator::GivesAway(const data::SerializedWord& record) const {
  // A record without a definition has no card to show, so it is refused here and counted with the
  // give-aways.
  if (record.defenition.empty() || CardGivesAnswerAway(record)) return true;
  return options_.stems != nullptr && options_.stems->GivesAway(StemCheck::CardOf(record.defenition), record.word);
}

std::shared_ptr<data::SerializedWord> EnglishCurator::WithClue(const std::shared_ptr<data::SerializedWord>& record,
                                                               CurationReport& report) const {
  const EditorClue* clue = options_.clues ? options_.clues->Find(record->word) : nullptr;
  if (clue == nullptr) return record;
  // A clue written for the other part of speech would describe a different sense, so the record
  // keeps its gloss and the clue is only reported.
  if (clue->partOfSpeech != CluePartOfSpeech(record->partOfSpeech)) {
    report.clueMismatches.push_back(std::to_string(clue->line) + ": " + record->word + ": the clue is for a" +
                                    (clue->partOfSpeech == "adj" ? "n adjective" : " noun") +
                                    ", the word's main sense is a" +
                                    (clue->partOfSpeech == "adj" ? " noun" : "n adjective"));
    return record;
  }
  // The record is shared with the caller's list, so the clue goes into a copy. The semicolon makes
  // the clue the card: "Baby dog" before "a young dog" gives "Baby dog; a young dog", whose card
  // is "Baby dog". Curate looks for the same "; " when it counts clued words.
  auto clued = std::make_shared<data::SerializedWord>(*record);
  clued->defenition = clue->clue + "; " + record->defenition;
  return clued;
}

EnglishCurator::Verdict EnglishCurator::Choose(const std::string& word, const Records& records,
                                               std::shared_ptr<data::SerializedWord>& chosen, bool& concrete,
                                               CurationReport& report) const {
  // The order of the tests decides the count a word falls under: one that fails several is
  // reported for the first alone. A null list skips its test.
  if ((options_.commonWords && !options_.commonWords->Contains(word)) ||
      (options_.tagCounts && options_.tagCounts->Count(word) < options_.minTagCount)) {
    return Verdict::Uncommon;
  }
  if (options_.leftOut && options_.leftOut->Contains(word)) return Verdict::LeftOut;
  if (FunctionWords::Contains(word)) return Verdict::FunctionWord;

  Records candidates;
  for (const auto& record : records) {
    if (IsNounOrAdjectiveRecord(*record)) candidates.push_back(record);
  }
  if (options_.mainSense != nullptr) {
    const WordSenses senses = options_.mainSense->Of(word);
    if (senses.mainNounOrAdjective == nullptr) return Verdict::NoNounOrAdjective;
    // An untagged main sense counts as one tag. With a lead of 4, a main sense of 3 tags loses to
    // a verb of 12, and one of 0 tags to a verb of 4. Without the floor, a verb with 0 tags would
    // beat an adjective with 0.
    if (senses.mostTagged != nullptr && IsVerbOrAdverb(*senses.mostTagged) &&
        senses.mostTaggedTags >= options_.verbLead * std::max<std::uint32_t>(senses.mainTags, 1)) {
      return Verdict::VerbOrAdverbAhead;
    }
    concrete = IsConcrete(*senses.mainNounOrAdjective);
    const std::string_view mainGloss = senses.mainNounOrAdjective->gloss;
    // Records are tied to the main sense by their exact gloss text, so a definition that differs
    // by one character is removed. This must run before WithClue changes the definition.
    std::erase_if(candidates, [&](const auto& record) { return record->defenition != mainGloss; });
    if (candidates.empty()) return Verdict::MainSenseMissing;
  } else if (candidates.empty()) {
    return Verdict::NoNounOrAdjective;
  }

  // Records of one word share the word's offensiveness but not their gloss, so each is tried.
  Verdict firstFault = Verdict::Kept;
  for (const auto& candidate : candidates) {
    const auto record = WithClue(candidate, report);
    // Offensiveness is judged on the original gloss, the give-away on the record as its card will
    // show it. A clue can thus save a word whose gloss names it.
    Verdict fault = offensive_.IsOffensive(word, candidate->defenition) ? Verdict::Offensive
                    : GivesAway(*record)                                ? Verdict::GivesAnswerAway
                                                                        : Verdict::Kept;
    if (fault == Verdict::Kept) {
      chosen = record;
      return Verdict::Kept;
    }
    if (firstFault == Verdict::Kept) firstFault = fault;
  }
  // Both branches above return when no candidate is left, so the loop ran at least once and this
  // is the fault of the first record.
  return firstFault;
}

std::vector<std::shared_ptr<data::SerializedWord>> EnglishCurator::Curate(const Records& words,
                                                                          CurationReport& report) const {
  report = {};
  // Records grouped by word, words in the order they first appear.
  std::vector<std::string> order;
  // An unordered_map has no dependable iteration order, so the separate order vector drives the
  // loop below.
  std::unordered_map<std::string, Records> byWord;
  for (const auto& record : words) {
    ++report.read;
    if (record == nullptr || !IsPlainWord(record->word)) {
      ++report.notPlain;
      continue;
    }
    auto [entry, isNew] = byWord.try_emplace(record->word);
    if (isNew) order.push_back(record->word);
    entry->second.push_back(record);
  }
  report.words = order.size();

  struct Candidate {
    std::shared_ptr<data::SerializedWord> record;
    std::uint32_t tags = 0;
    int band = 0;           // 0 when bands are not used
    bool concrete = false;  // looked at only with bands
  };
  std::vector<Candidate> kept;
  for (const std::string& word : order) {
    std::shared_ptr<data::SerializedWord> chosen;
    bool concrete = false;
    switch (Choose(word, byWord[word], chosen, concrete, report)) {
      case Verdict::Kept: {
        int band = options_.bands ? options_.bands->BandOf(word) : 0;
        // A word in no band gets 35 + 1 = 36 and sorts last. Left at 0 it would come before band
        // 10.
        if (options_.bands && band == 0) band = FrequencyBands::kBands[std::size(FrequencyBands::kBands) - 1] + 1;
        kept.push_back({chosen, options_.tagCounts ? options_.tagCounts->Count(word) : 0, band,
                        options_.bands != nullptr && concrete});
        break;
      }
      case Verdict::Uncommon: ++report.uncommon; break;
      case Verdict::LeftOut: ++report.leftOut; break;
      case Verdict::FunctionWord: ++report.functionWords; break;
      case Verdict::NoNounOrAdjective: ++report.noNounOrAdjective; break;
      case Verdict::VerbOrAdverbAhead: ++report.verbOrAdverbAhead; break;
      case Verdict::MainSenseMissing: ++report.mainSenseMissing; break;
      case Verdict::Offensive: ++report.offensive; break;
      case Verdict::GivesAnswerAway: ++report.givesAnswerAway; break;
    }
  }
  // Commonest band first; within a band the things a player can picture, then the rest; most
  // tagged first within those. Equal ones keep their input order so runs are reproducible.
  std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) {
    // A concrete word in band 10 with 3 tags comes before an abstract one in band 10 with 50, and
    // both before anything in band 20. Keys whose list is not supplied are equal for all words and
    // decide nothing.
    if (a.band != b.band) return a.band < b.band;
    if (a.concrete != b.concrete) return a.concrete;
    return a.tags > b.tags;
  });
  if (options_.limit != 0 && kept.size() > options_.limit) {
    report.overLimit = kept.size() - options_.limit;
    kept.resize(options_.limit);
  }
  Records result;
  result.reserve(kept.size());
  for (Candidate& candidate : kept) {
    const EditorClue* clue = options_.clues ? options_.clues->Find(candidate.record->word) : nullptr;
    // Counted after the cut, so clued covers returned words only. The prefix shows whether the
    // clue was really used, since a mismatched one leaves the gloss unchanged.
    if (clue != nullptr && candidate.record->defenition.starts_with(clue->clue + "; ")) ++report.clued;
    result.push_back(std::move(candidate.record));
  }
  // Each word has one verdict, so words equals kept plus overLimit plus the drop counts from the
  // switch.
  report.kept = result.size();
  return result;
}

}  // namespace tools::curation
