/*
 * Counts the stems of a directory of text files and looks words up among them. Load gathers the
 * files, sorts them and hands each text to Add; Count reduces its word through the same StemCheck,
 * so both sides arrive at the same key. Counts add up over calls, as nothing clears them.
 */
#include "tools/curation/CorpusFrequency.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tools/common/InputFile.h"

namespace tools::curation {

ToolStatus CorpusFrequency::Load(const std::string& directory) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && !entry.is_symlink() && extension != ".dat" && extension != ".u8") {
      files.push_back(entry.path());
    }
  }
  if (error) return ToolStatus::Failure(directory + ": cannot read: " + error.message());
  if (files.empty()) return ToolStatus::Failure(directory + ": no corpus files");
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string why;
    std::optional<std::string> text = ReadInputFile(file.string(), why);
    if (!text) return ToolStatus::Failure(why);
    Add(*text);
  }
  return ToolStatus::Ok();
}

void CorpusFrequency::Add(std::string_view text) {
  for (std::u16string& stem : stems_.StemsOf(text)) ++counts_[std::move(stem)];
}

std::uint32_t CorpusFrequency::Count(std::string_view word) const {
  const std::vector<std::u16string> stems = stems_.StemsOf(word);
  // Text that yields no stem or several has no single key to look up, so it counts as 0.
  if (stems.size() != 1) return 0;
  auto found = counts_.find(stems.front());
  return found == counts_.end() ? 0 : found->second;
}

}  // namespace tools::curation
