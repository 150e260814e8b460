#pragma once
// How often each lemma was tagged in the semantic concordance texts, summed over its senses,
// read from the database's cntlist.rev ("sense_key sense_number tag_count" per line). It is
// the curation's measure of how familiar a word is.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tools::curation {

class TagCountList {
 public:
  // Reads the text of a cntlist.rev file; returns the 1-based number of the first line that is
  // not in the format (0 when every line was read).
  std::size_t Read(std::string_view text);
  // Total tag count of lemma (lower case, "_" for spaces); 0 when never tagged.
  std::uint32_t Count(std::string_view lemma) const;
  std::size_t Size() const { return counts_.size(); }

 private:
  std::unordered_map<std::string, std::uint32_t> counts_;
};

}  // namespace tools::curation
