/*
 * Answers both case mappings with ICU's simple per-character functions, which look at neither the
 * locale nor neighbouring characters.
 */
#include "platform/base/CaseMapping.h"

#include <unicode/uchar.h>

namespace engine::text::detail {

char32_t LowerCodePoint(char32_t c) { return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))); }
char32_t UpperCodePoint(char32_t c) { return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))); }

}  // namespace engine::text::detail
