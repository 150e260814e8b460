#include "platform/base/CaseMapping.h"

#include <emscripten/emscripten.h>

// The browser's locale-independent mapping, kept only where it maps one character to one (as
// ICU's simple mapping does: "ß" stays "ß" rather than becoming "SS").
EM_JS(int, web_map_case, (int c, int upper), {
  const text = String.fromCodePoint(c);
  const mapped = upper ? text.toUpperCase() : text.toLowerCase();
  const code = mapped.codePointAt(0);
  return mapped.length === text.length && String.fromCodePoint(code) === mapped ? code : c;
});

namespace engine::text::detail {
namespace {

char32_t Map(char32_t c, bool upper) {
  // ASCII is answered here: it is most of the text and needs no trip into JavaScript.
  if (c < 0x80) {
    if (upper && c >= U'a' && c <= U'z') return c - 32;
    if (!upper && c >= U'A' && c <= U'Z') return c + 32;
    return c;
  }
  return static_cast<char32_t>(web_map_case(static_cast<int>(c), upper ? 1 : 0));
}

}  // namespace

char32_t LowerCodePoint(char32_t c) { return Map(c, false); }
char32_t UpperCodePoint(char32_t c) { return Map(c, true); }

}  // namespace engine::text::detail
