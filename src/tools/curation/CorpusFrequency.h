#pragma once
// How often a Russian word turns up in running text: the number of words of a corpus that share
// its stem (StemCheck's stems, endings trimmed), counted over every file of a directory. The
// corpus is Debian's fortunes-ru (/usr/share/games/fortunes/ru): some four megabytes of everyday
// Russian, enough to tell дом and вода from лапоть and пастила.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/common/ToolStatus.h"
#include "tools/curation/StemCheck.h"

namespace tools::curation {

class CorpusFrequency {
 public:
  static constexpr const char* kDefaultDirectory = "/usr/share/games/fortunes/ru";

  explicit CorpusFrequency(const StemCheck& stems) : stems_(stems) {}

  // Counts the words of every regular file of directory in name order, passing over the
  // fortune indexes (".dat") and links (".u8").
  ToolStatus Load(const std::string& directory);
  // Counts the words of text.
  void Add(std::string_view text);
  // Corpus words that share word's stem.
  std::uint32_t Count(std::string_view word) const;

 private:
  const StemCheck& stems_;
  std::unordered_map<std::u16string, std::uint32_t> counts_;
};

}  // namespace tools::curation
