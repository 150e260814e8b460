#pragma once
// Registers the eight files of an installed database directory (data.noun, index.noun, ...,
// data.adv, index.adv) with a reader, in noun, verb, adjective, adverb order.

#include <optional>
#include <string>

#include "tools/wordnet/WordNetEngine.h"

namespace tools::wordnet {

class WordNetDirectory {
 public:
  // Debian's wordnet-base installs the database here.
  static constexpr const char* kDefaultPath = "/usr/share/wordnet";

  // Maps every file of dir and adds it to reader; the first file that cannot be read is returned.
  static std::optional<WordNetError> AddSources(const std::string& dir, WordNetEngine& reader);
  // AddSources, then Load.
  [[nodiscard]] static std::optional<WordNetError> Load(const std::string& dir, WordNetEngine& reader);
};

}  // namespace tools::wordnet
