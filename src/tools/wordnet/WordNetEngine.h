#pragma once
// Our reader of the lexical database over its published data and index files. Sources are
// registered per part of speech, then Load parses every file in one pass (synsets keyed by
// their offset, lemmas hashed; the files cut into stretches of lines parsed side by side),
// so every later lookup is a hash probe with no file access.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/wordnet/DataLineParser.h"
#include "tools/wordnet/LemmaTable.h"
#include "tools/wordnet/PartOfSpeech.h"
#include "tools/wordnet/Synset.h"
#include "tools/wordnet/TextSource.h"
#include "tools/wordnet/WordNetError.h"

namespace tools::wordnet {

class WordNetEngine {
 public:
  using LemmaGroups = std::array<std::vector<std::string_view>, 4>;

  // An empty reader: no sources, not loaded.
  WordNetEngine() = default;
  WordNetEngine(const WordNetEngine&) = delete;
  WordNetEngine& operator=(const WordNetEngine&) = delete;

  // Registers the text of one data file for pos; takes effect at the next Load.
  void AddDataSource(std::shared_ptr<const TextSource> source, PartOfSpeech pos);
  // Registers the text of one index file for pos; takes effect at the next Load.
  void AddIndexSource(std::shared_ptr<const TextSource> source, PartOfSpeech pos);
  // Builds the reader from the registered sources. On a broken file it returns the file,
  // line and fault and the reader stays not loaded.
  [[nodiscard]] std::optional<WordNetError> Load();
  // True once a Load has succeeded.
  bool IsLoaded() const { return loaded_; }

  // Every lemma of the index files, grouped by part of speech (indexed by PartOfSpeechIndex), in file order.
  const LemmaGroups& AllWords() const { return lemmas_; }
  // The synsets that contain word (case and spaces folded as the index spells lemmas), for the
  // given parts of speech or all of them when none are given, in noun, verb, adjective, adverb
  // order and, within one, most common sense first. Pointers live as long as the reader.
  std::vector<const Synset*> GetSynSets(std::string_view word, std::span<const PartOfSpeech> parts = {}) const;
  // The same synsets appended to out: a walk over every lemma reuses one list instead of
  // making one per lemma.
  void AppendSynSets(std::string_view word, std::vector<const Synset*>& out,
                     std::span<const PartOfSpeech> parts = {}) const;
  // The word's most frequent synset of pos, or null when it has none.
  const Synset* GetMostCommonSynSet(std::string_view word, PartOfSpeech pos) const;
  // Shortest-path similarity over the hypernym graph: 1 / (1 + edges between the closest pair of
  // synsets of the same part of speech through a shared hypernym); 0 when nothing connects them.
  double GetWordSimilarity(std::string_view first, std::string_view second) const;
  // The synset at offset in pos's data file, or null.
  const Synset* FindSynset(PartOfSpeech pos, std::uint32_t offset) const;
  // How many senses of word in pos are ranked by counts in tagged texts (0 when unknown).
  std::uint32_t TaggedSenseCount(std::string_view word, PartOfSpeech pos) const;

 private:
  using LemmaEntry = detail::LemmaEntry;
  struct FreeSynsets {
    void operator()(Synset* synsets) const;
  };
  struct Part {
    std::vector<std::shared_ptr<const TextSource>> dataSources;
    std::vector<std::shared_ptr<const TextSource>> indexSources;
    std::unique_ptr<Synset, FreeSynsets> synsetMemory;  // made in place by the parsing threads
    std::span<Synset> synsets;                          // data file order
    std::vector<SynsetTables> tables;                   // the synsets' lists, one per stretch of the file
    std::vector<std::pair<std::uint32_t, std::uint32_t>> byOffset;  // (offset, synset), sorted
    detail::LemmaTable lemmas;
    std::vector<std::uint32_t> senses;                 // synset numbers, per lemma in sense order
  };
  struct Stretch;

  static std::optional<WordNetError> FirstError(const std::array<std::optional<WordNetError>, 4>& first,
                                                const std::array<std::optional<WordNetError>, 4>& second);
  static std::optional<WordNetError> FileError(const Part& part, PartOfSpeech pos, bool index);
  static void CountLines(Stretch& stretch);
  void ParseStretch(Stretch& stretch);
  static std::optional<WordNetError> FinishData(Part& part);
  std::optional<WordNetError> FinishIndex(Part& part, int pos, std::vector<Stretch>& stretches);
  static std::optional<std::uint32_t> SynsetNumber(const Part& part, std::uint32_t offset);
  const LemmaEntry* FindLemma(std::string_view word, PartOfSpeech pos) const;
  void Clear();

  std::array<Part, 4> parts_;
  LemmaGroups lemmas_;
  bool loaded_ = false;
};

}  // namespace tools::wordnet
