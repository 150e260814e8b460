#include "tools/curation/CardReview.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "platform/base/Text.h"
#include "tools/curation/SnowballStemmer.h"

namespace tools::curation {
namespace {

// An answer's Snowball stem as the stemmer gives it: the level check's stems lose a Russian
// stem's final vowels, which would make пол and поле one family.
std::string FamilyStem(const std::string& answer, const SnowballStemmer& english, const SnowballStemmer& russian) {
  const std::u16string lower = engine::text::ToLower(engine::text::ToUtf16(answer));
  const bool cyrillic = !lower.empty() && lower.front() >= 0x0400 && lower.front() <= 0x04FF;
  return (cyrillic ? russian : english).Stem(engine::text::ToUtf8(lower));
}

// An English answer that is another answer of four letters or more behind a common prefix
// (asleep and sleep, research and search), or the other way round: a word family the stems do
// not show. Other letters in front make other words (block and lock, smile and mile).
const std::string* EndsWithAnother(const std::string& answer, const std::vector<std::string>& earlier) {
  constexpr std::size_t kShortestWhole = 4;
  constexpr std::string_view kPrefixes[] = {"a", "be", "dis", "mis", "non", "out", "over", "pre", "re", "un", "under", "up"};
  for (const std::string& other : earlier) {
    const std::string& shorter = other.size() < answer.size() ? other : answer;
    const std::string& longer = other.size() < answer.size() ? answer : other;
    if (shorter.size() < kShortestWhole || !longer.ends_with(shorter)) continue;
    const std::string_view front = std::string_view(longer).substr(0, longer.size() - shorter.size());
    if (std::find(std::begin(kPrefixes), std::end(kPrefixes), front) != std::end(kPrefixes)) return &other;
  }
  return nullptr;
}

}  // namespace

std::vector<CardRow> ReviewCards(const data::LocationCollection& file, const ClueRules& rules,
                                 const std::function<std::string(const std::string&)>& frequency) {
  std::vector<CardRow> rows;
  const SnowballStemmer english("english");
  const SnowballStemmer russian("russian");
  std::unordered_map<std::string, std::string> families;
  std::vector<std::string> earlier;
  for (std::size_t c = 0; c < file.Locations.size(); ++c) {
    if (!file.Locations[c]) continue;
    const auto& levels = file.Locations[c]->Levels;
    for (std::size_t l = 0; l < levels.size(); ++l) {
      if (!levels[l]) continue;
      std::vector<std::string> answers;
      for (const auto& word : levels[l]->words) {
        if (word) answers.push_back(word->word);
      }
      std::string ring;
      for (const char16_t letter : levels[l]->Letters) ring += engine::text::ToUtf8(std::u16string(1, letter));
      for (const auto& word : levels[l]->words) {
        if (!word) continue;
        CardRow row{static_cast<int>(c + 1), static_cast<int>(l + 1), word->word,
                    std::string(StemCheck::CardOf(word->defenition)), ring, frequency(word->word), {}};
        row.broken = rules.Broken(row.card, row.answer, answers);
        const std::string stem = FamilyStem(word->word, english, russian);
        auto [family, isNew] = families.try_emplace(stem, word->word);
        if (!isNew && family->second != word->word) {
          row.broken.push_back("family of " + family->second);
        } else if (const std::string* whole = EndsWithAnother(word->word, earlier)) {
          row.broken.push_back("family of " + *whole);
        }
        earlier.push_back(word->word);
        rows.push_back(std::move(row));
      }
    }
  }
  return rows;
}

std::string CardTableText(const std::vector<CardRow>& rows) {
  std::string text = "chapter\tlevel\tanswer\tclue\tring\tfrequency\tchecks\n";
  for (const CardRow& row : rows) {
    std::string checks;
    for (const std::string& rule : row.broken) checks += (checks.empty() ? "" : ", ") + rule;
    text += std::to_string(row.chapter) + '\t' + std::to_string(row.level) + '\t' + row.answer + '\t' + row.card +
            '\t' + row.ring + '\t' + row.frequency + '\t' + (checks.empty() ? "ok" : checks) + '\n';
  }
  return text;
}

}  // namespace tools::curation
