#pragma once
// How common an English word is, as the size of the smallest SCOWL word list that holds it
// (Debian's scowl installs them in /usr/share/dict/scowl): 10 for the most common words, then 20,
// then 35, the size of Debian's wamerican-small. A word in none of these has band 0.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/common/ToolStatus.h"

namespace tools::curation {

class FrequencyBands {
 public:
  static constexpr const char* kDefaultDirectory = "/usr/share/dict/scowl";
  static constexpr int kBands[] = {10, 20, 35};

  // Reads english-words.N and american-words.N for every band N from directory.
  ToolStatus Load(const std::string& directory);
  // Adds the lower-case words of text, one a line, to band unless they are in a smaller one.
  void Add(std::string_view text, int band);
  // The word's band, or 0 when it is in none.
  int BandOf(std::string_view word) const;

 private:
  std::unordered_map<std::string, int> bands_;
};

}  // namespace tools::curation
