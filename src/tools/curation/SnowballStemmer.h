#pragma once
// One Snowball stemmer (Debian's libstemmer) for one language, over UTF-8 words. The library's
// stemmer objects are not shareable between threads; each owner keeps its own.

#include <memory>
#include <string>
#include <string_view>

struct sb_stemmer;

namespace tools::curation {

class SnowballStemmer {
 public:
  // language is a Snowball algorithm name ("english", "russian"); an unknown one throws
  // std::invalid_argument.
  explicit SnowballStemmer(const std::string& language);

  // The stem of a lower-case word.
  std::string Stem(std::string_view lowerWord) const;

 private:
  struct Delete {
    void operator()(sb_stemmer* stemmer) const;
  };
  std::unique_ptr<sb_stemmer, Delete> stemmer_;
};

}  // namespace tools::curation
