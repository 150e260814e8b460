#pragma once
// The simple (one character to one character) case mapping of a code point. The desktop asks
// ICU; the browser build asks the browser's own mapping, as ICU's data has no place in a download.

namespace engine::text::detail {

// c in lower or upper case; c itself when it has no simple mapping.
char32_t LowerCodePoint(char32_t c);
char32_t UpperCodePoint(char32_t c);

}  // namespace engine::text::detail
