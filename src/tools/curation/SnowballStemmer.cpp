/*
 * Wraps one libstemmer handle: the constructor creates it or throws, Stem runs words through it,
 * and the deleter frees it with the owner.
 */
#include "tools/curation/SnowballStemmer.h"

#include <libstemmer.h>

#include <stdexcept>

namespace tools::curation {

void SnowballStemmer::Delete::operator()(sb_stemmer* stemmer) const { sb_stemmer_delete(stemmer); }

SnowballStemmer::SnowballStemmer(const std::string& language) : stemmer_(sb_stemmer_new(language.c_str(), "UTF_8")) {
  if (!stemmer_) throw std::invalid_argument("no Snowball stemmer for \"" + language + "\"");
}

std::string SnowballStemmer::Stem(std::string_view lowerWord) const {
  const sb_symbol* stem = sb_stemmer_stem(stemmer_.get(), reinterpret_cast<const sb_symbol*>(lowerWord.data()),
                                          static_cast<int>(lowerWord.size()));
  // Only a failed allocation gives no stem; the word itself is then the safest answer.
  if (stem == nullptr) return std::string(lowerWord);
  // The stem sits in a buffer the stemmer owns and reuses on its next call, so it is copied out
  // here.
  return std::string(reinterpret_cast<const char*>(stem), static_cast<std::size_t>(sb_stemmer_length(stemmer_.get())));
}

}  // namespace tools::curation
