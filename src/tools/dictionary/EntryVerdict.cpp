/*
 * Supplies the fixed English phrase for each import verdict, which the report of skipped entries
 * prints as the reason.
 */
#include "tools/dictionary/EntryVerdict.h"

namespace tools {

std::string_view Describe(EntryVerdict verdict) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a new verdict left without a phrase.
  switch (verdict) {
    case EntryVerdict::Accepted: return "accepted";
    case EntryVerdict::NoMarker: return "no noun or adjective marker";
    case EntryVerdict::RefusedSeparator: return "definition holds \"//\" or \";\"";
    case EntryVerdict::ShortWord: return "word shorter than 3 letters";
    case EntryVerdict::NoSenseEnd: return "no sense end (no closing full stop)";
    case EntryVerdict::NoSpace: return "definition has no space";
    case EntryVerdict::ShortDefinition: return "definition shorter than 11 characters";
    case EntryVerdict::ContainsWord: return "definition contains the word";
    case EntryVerdict::WordHasSpace: return "word contains a space";
    case EntryVerdict::CrossReference: return "definition is a cross-reference";
    case EntryVerdict::DuplicateWord: return "word already imported";
    case EntryVerdict::DuplicateDefinition: return "definition already imported";
  }
  // Reached only by a value that matches no enumerator, such as one made by a cast.
  return "unknown";
}

}  // namespace tools
