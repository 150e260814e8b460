#pragma once
// The layout's fixed texts in the code units an entry is read in: UTF-16 as the layout spells
// them, or UTF-8 made once from those, for entries read straight from a clean file. UTF-8 finds,
// cuts and compares like UTF-16 as long as every text is well formed, so one reading serves both.

#include <array>
#include <string>
#include <vector>

namespace tools::dictionary_layout {

template <class Char>
struct LayoutText {
  using Text = std::basic_string<Char>;
  std::array<Text, 3> nounMarkers;
  Text adjectiveMarker;
  Text firstSense;
  Text lineBreak;
  std::array<Text, 2> refusedSeparators;
  std::array<Text, 4> crossReferencePhrases;
  // "(n)" and "(n*)" in the order the import removes them: (0), (0*), (1), (1*), ...
  std::vector<Text> references;
};

// Made on first use, then shared by every thread.
template <class Char>
const LayoutText<Char>& LayoutIn();

}  // namespace tools::dictionary_layout
