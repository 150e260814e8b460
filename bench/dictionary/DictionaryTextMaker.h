#pragma once
// A made-up dictionary text in the layout the import reads: CR LF lines, numbered senses,
// reference numbers, homonyms, grammar markers, and a share of entries the checks refuse.

#include <random>
#include <string>

namespace bench {

class DictionaryTextMaker {
 public:
  explicit DictionaryTextMaker(unsigned seed) : random_(seed) {}

  // A dictionary text of about targetBytes UTF-8 bytes.
  std::string Make(std::size_t targetBytes);

 private:
  int Pick(int count);
  std::u16string Word(int minLength, int maxLength);
  std::u16string Sense();
  void AppendEntry(std::u16string& text);

  std::mt19937 random_;
};

}  // namespace bench
