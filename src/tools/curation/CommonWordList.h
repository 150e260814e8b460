#pragma once
// A list of everyday English words, one per line (Debian's wamerican-small installs one at
// /usr/share/dict/american-english-small, the floor for an answer a typical adult knows). Only the words spelled wholly in lower-case letters are
// kept, so names and possessives in the list never vouch for an answer.

#include <string>
#include <string_view>
#include <unordered_set>

namespace tools::curation {

class CommonWordList {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/dict/american-english-small";

  // Adds the lower-case words of text, one per line.
  void Read(std::string_view text);
  bool Contains(std::string_view word) const { return words_.contains(std::string(word)); }
  std::size_t Size() const { return words_.size(); }

 private:
  std::unordered_set<std::string> words_;
};

}  // namespace tools::curation
