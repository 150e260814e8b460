/*
 * Shortens space runs in a copy, so the caller's text stays unchanged.
 */
#include "tools/dictionary/ClearExtraSpaces.h"

namespace tools {

std::u16string ClearExtraSpaces(std::u16string_view origin) {
  std::u16string result(origin);
  ClearExtraSpacesInPlace(result);
  return result;
}

}  // namespace tools
