/*
 * Looks a word up in a fixed table by comparing it with each entry in turn. The table lives in
 * this file alone, and callers see only the yes or no answer.
 */
#include "tools/curation/FunctionWords.h"

#include <algorithm>
#include <array>

namespace tools::curation {
namespace {

// to_array works out the size, so a word can be added without adjusting a count. The search does
// not rely on the order of the entries, and a duplicate would change nothing. Entries must be
// lower case to match what the curator passes in.
constexpr auto kFunctionWords = std::to_array<std::string_view>({
    "a", "about", "above", "across", "after", "again", "against", "all", "almost", "along", "also", "although",
    "am", "among", "an", "and", "another", "any", "anybody", "anyone", "anything", "are", "around", "as", "at",
    "be", "because", "been", "before", "behind", "being", "below", "beneath", "beside", "between", "beyond",
    "both", "but", "by", "can", "could", "did", "do", "does", "down", "during", "each", "either", "else",
    "enough", "even", "ever", "every", "everyone", "everything", "except", "few", "for", "from", "had", "has",
    "have", "he", "her", "here", "hers", "herself", "him", "himself", "his", "how", "however", "if", "in",
    "inside", "into", "is", "it", "its", "itself", "least", "less", "many", "may", "me", "might", "mine", "more",
    "most", "much", "must", "my", "near", "neither", "never", "no", "nobody", "none", "nor", "not", "nothing",
    "now", "of", "off", "on", "once", "only", "onto", "or", "other", "ought", "our", "ours", "out", "over", "own",
    "per", "quite", "rather", "same", "shall", "she", "should", "since", "so", "some", "such", "than", "that",
    "the", "their", "them", "then", "there", "these", "they", "this", "those", "though", "through", "thus", "to",
    "too", "toward", "under", "unless", "until", "up", "upon", "us", "very", "via", "was", "we", "were", "what",
    "whatever", "when", "where", "whether", "which", "while", "who", "whoever", "whom", "whose", "why", "will",
    "with", "within", "without", "would", "yet", "you", "your", "yourself"});

}  // namespace

// Only a whole, exact match counts: "the" is found, "theory" and "The" are not. An empty word is
// not in the table and gives false.
bool FunctionWords::Contains(std::string_view word) {
  return std::find(kFunctionWords.begin(), kFunctionWords.end(), word) != kFunctionWords.end();
}

}  // namespace tools::curation
