#pragma once
// How often each lemma was tagged in the semantic concordance texts, read from the database's
// cntlist.rev ("sense_key sense_number tag_count" per line): summed over the lemma's senses as
// the curation's measure of how familiar a word is, and per sense (part of speech and sense
// number, as the index files number them) to tell which meaning of a word is its everyday one.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/wordnet/PartOfSpeech.h"

namespace tools::curation {

class TagCountList {
 public:
  // Reads the text of a cntlist.rev file; returns the 1-based number of the first line that is
  // not in the format (0 when every line was read).
  std::size_t Read(std::string_view text);
  // Total tag count of lemma (lower case, "_" for spaces); 0 when never tagged.
  std::uint32_t Count(std::string_view lemma) const;
  // Tag count of the 1-based senseNumber-th sense of lemma in pos; 0 when never tagged.
  std::uint32_t SenseCount(std::string_view lemma, wordnet::PartOfSpeech pos, std::uint32_t senseNumber) const;
  std::size_t Size() const { return counts_.size(); }

 private:
  static std::string SenseKey(std::string_view lemma, wordnet::PartOfSpeech pos, std::uint32_t senseNumber);

  std::unordered_map<std::string, std::uint32_t> counts_;
  std::unordered_map<std::string, std::uint32_t> senseCounts_;
};

}  // namespace tools::curation
