#pragma once
// The fixed strings of the Russian dictionary text layout: how entries are separated, which
// grammar markers make a noun or an adjective, and which phrases mark a cross-reference.

#include <array>
#include <string_view>

namespace tools::dictionary_layout {

inline constexpr std::u16string_view kEntrySeparator = u"\r\n\r\n  ";
inline constexpr std::array<std::u16string_view, 3> kNounMarkers = {u" м. ", u" ж. ", u" ср. "};
inline constexpr std::u16string_view kAdjectiveMarker = u" прил. ";
inline constexpr std::u16string_view kFirstSense = u"1. ";
inline constexpr std::u16string_view kLineBreak = u"\r\n";
// Reference numbers "(n)" and "(n*)" run from 0 to this bound, exclusive.
inline constexpr int kReferenceNumberLimit = 20;
inline constexpr std::array<std::u16string_view, 2> kRefusedSeparators = {u"//", u";"};
inline constexpr std::array<std::u16string_view, 4> kCrossReferencePhrases = {
    u"по знач.", u"То же, что:", u"см.", u"к сущ."};
inline constexpr std::u16string_view kNoun = u"noun";
inline constexpr std::u16string_view kAdjective = u"adj";
inline constexpr std::size_t kMinimumWordLength = 3;
inline constexpr std::size_t kMinimumDefinitionLength = 11;

}  // namespace tools::dictionary_layout
