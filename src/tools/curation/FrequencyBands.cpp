/*
 * Reads word lists into one map from each word to the smallest band that lists it, which BandOf
 * then looks up.
 */
#include "tools/curation/FrequencyBands.h"

#include "tools/common/InputFile.h"
#include "tools/curation/PlainWord.h"

namespace tools::curation {

// Stops at the first file that cannot be read; words added before it stay in the map.
ToolStatus FrequencyBands::Load(const std::string& directory) {
  for (const int band : kBands) {
    for (const char* list : {"english-words.", "american-words."}) {
      std::string error;
      const std::string path = directory + "/" + list + std::to_string(band);
      std::optional<std::string> text = ReadInputFile(path, error);
      if (!text) return ToolStatus::Failure(error);
      Add(*text, band);
    }
  }
  return ToolStatus::Ok();
}

void FrequencyBands::Add(std::string_view text, int band) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline. Then end is npos, and end + 1 would wrap to 0 and the loop
    // would never finish.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!IsPlainWord(line)) continue;
    auto [entry, added] = bands_.try_emplace(std::string(line), band);
    // The smaller band wins whatever the order of loading: 35 then 10 gives 10.
    if (!added && band < entry->second) entry->second = band;
  }
}

int FrequencyBands::BandOf(std::string_view word) const {
  auto found = bands_.find(std::string(word));
  return found == bands_.end() ? 0 : found->second;
}

}  // namespace tools::curation
