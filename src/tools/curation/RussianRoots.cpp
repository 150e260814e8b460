/*
 * Compares Russian words by root. ShareRoot takes the stems of both texts from StemCheck,
 * RootForms expands each into variants without prefixes or a vowel that may drop out, and one
 * matching pair of variants is enough. Stems that are not wholly Cyrillic are passed over.
 */
#include "tools/curation/RussianRoots.h"

#include <algorithm>

namespace tools::curation {
namespace {

// Longest first, so по- is not taken where под- stands.
constexpr std::u16string_view kPrefixes[] = {
    u"недо", u"пере", u"пред", u"без", u"бес", u"воз", u"вос", u"над", u"обо", u"ото", u"под", u"пре", u"при",
    u"про", u"раз", u"рас", u"роз", u"рос", u"вз",  u"вс",  u"вы",  u"до",  u"за",  u"из",  u"ис",  u"на",
    u"об",  u"от",  u"па",  u"по",  u"со",  u"о",   u"с",   u"у"};
constexpr std::size_t kShortestRoot = 3;

bool IsCyrillicWord(std::u16string_view stem) {
  return !stem.empty() && std::all_of(stem.begin(), stem.end(), [](char16_t c) { return c >= 0x0400 && c <= 0x04FF; });
}

char16_t Normalized(char16_t c) {
  switch (c) {
    case u'ч': return u'к';
    case u'ж': return u'г';
    case u'ш': return u'х';
    case u'о': return u'а';
    default: return c;
  }
}

// There is no ё here because StemsOf has already turned it into е.
bool Vowel(char16_t c) { return std::u16string_view(u"аеиоуыэюя").find(c) != std::u16string_view::npos; }

std::size_t CommonStart(std::u16string_view a, std::u16string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

std::vector<std::u16string> RussianRoots::RootForms(std::u16string_view stem) {
  std::vector<std::u16string> forms{std::u16string(stem)};
  for (std::u16string_view prefix : kPrefixes) {
    // Each prefix that matches adds a form, always cut from the full stem: "подход" gives "ход" by
    // под and also "дход" by по.
    if (stem.starts_with(prefix) && stem.size() - prefix.size() >= kShortestRoot) {
      forms.emplace_back(stem.substr(prefix.size()));
    }
  }
  // A vowel before the last consonant may drop out in other forms (ливень, ливня).
  for (std::size_t i = 0, count = forms.size(); i < count; ++i) {
    // The count is fixed before the loop, so forms added here are not shortened again. The
    // reference must not be used after push_back, which may move the strings.
    const std::u16string& form = forms[i];
    if (form.size() > kShortestRoot && (form[form.size() - 2] == u'е' || form[form.size() - 2] == u'о') &&
        !Vowel(form.back())) {
      // "ливен" becomes "лив" + "н" = "ливн".
      forms.push_back(form.substr(0, form.size() - 2) + form.back());
    }
  }
  // This has to come last: it turns о into а, after which prefixes such as по and the test for a
  // dropped о would no longer match.
  for (std::u16string& form : forms) std::transform(form.begin(), form.end(), form.begin(), Normalized);
  return forms;
}

bool RussianRoots::ShareRoot(std::string_view text, std::string_view answer) const {
  for (const std::u16string& answerStem : stems_.StemsOf(answer)) {
    if (!IsCyrillicWord(answerStem)) continue;
    const std::vector<std::u16string> answerForms = RootForms(answerStem);
    for (const std::u16string& textStem : stems_.StemsOf(text)) {
      if (!IsCyrillicWord(textStem)) continue;
      for (const std::u16string& a : RootForms(textStem)) {
        for (const std::u16string& b : answerForms) {
          // RootForms keeps the full stem however short it is, and SameFamily accepts equal stems
          // of any length, so short forms are refused here.
          if (a.size() < kShortestRoot || b.size() < kShortestRoot) continue;
          // "глаток" and "глатыва" match by their common start "глат", four letters, though
          // neither begins the other.
          if (StemCheck::SameFamily(a, b) || CommonStart(a, b) >= kSharedRootLetters) return true;
        }
      }
    }
  }
  return false;
}

}  // namespace tools::curation
