/*
 * Splits the text at newlines, drops a carriage return left by CRLF files, and adds each line that
 * IsPlainWord accepts to one set, so repeated reads accumulate.
 */
#include "tools/curation/CommonWordList.h"

#include "tools/curation/PlainWord.h"

namespace tools::curation {

void CommonWordList::Read(std::string_view text) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (IsPlainWord(line)) words_.emplace(line);
  }
}

}  // namespace tools::curation
