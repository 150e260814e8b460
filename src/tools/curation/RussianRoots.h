#pragma once
// Whether two Russian words share a root that the Snowball stems alone do not show: a root
// behind a prefix (потайное and тайник), a consonant or vowel that alternates within a root
// (сок and сочный, глоток and проглатываемое) or a vowel that drops out (ливень, ливня). Each
// stem is tried as it stands and without each common prefix (по-, вы-, про-, у-, об-, о-, на-,
// за-, от-, при-, с- …) that leaves three letters or more, with ч, ж, ш read as к, г, х and о as
// а; two such forms share a root when one begins the other (three letters or more) or when they
// begin with the same four letters.

#include <string>
#include <string_view>
#include <vector>

#include "tools/curation/StemCheck.h"

namespace tools::curation {

class RussianRoots {
 public:
  static constexpr std::size_t kSharedRootLetters = 4;

  explicit RussianRoots(const StemCheck& stems) : stems_(stems) {}

  // The forms of a stem that are compared (see above).
  static std::vector<std::u16string> RootForms(std::u16string_view stem);
  // True when some word of text shares a root with some word of answer by the rule above.
  bool ShareRoot(std::string_view text, std::string_view answer) const;

 private:
  const StemCheck& stems_;
};

}  // namespace tools::curation
