#pragma once
// Decides whether a word is unfit for a family word game: our own short list of vulgar words
// and slurs, glosses that say so ("offensive", "vulgar", "ethnic slur", ...), and, when the
// lexical database is at hand, senses filed under its offensive usage domains.

#include <string_view>

namespace tools::wordnet {
class WordNetEngine;
}

namespace tools::curation {

class OffensiveWords {
 public:
  // reader may be null; then only the list and the given gloss are consulted.
  explicit OffensiveWords(const wordnet::WordNetEngine* reader) : reader_(reader) {}

  // True when word or its gloss, or any sense of word in the database, marks it as offensive.
  bool IsOffensive(std::string_view word, std::string_view gloss) const;
  // True for glosses that label their word vulgar, offensive or a slur.
  static bool GlossSaysOffensive(std::string_view gloss);
  // True for words on our own list.
  static bool OnOwnList(std::string_view word);

 private:
  bool DatabaseSaysOffensive(std::string_view word) const;

  const wordnet::WordNetEngine* reader_;
};

}  // namespace tools::curation
