#include "tools/dictionary/DictionaryTextDecoder.h"

#include <cstdint>
#include <cstdio>

namespace tools {
namespace {

constexpr const char* kEncodingHint = " (is the file in another encoding?)";

std::string ByteText(unsigned char byte) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "0x%02X", byte);
  return buffer;
}

// Length of the UTF-8 sequence led by byte, or 0 when byte cannot lead one.
int SequenceLength(unsigned char byte) {
  if (byte < 0x80) return 1;
  if (byte >= 0xC2 && byte <= 0xDF) return 2;
  if (byte >= 0xE0 && byte <= 0xEF) return 3;
  if (byte >= 0xF0 && byte <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::optional<std::u16string> DictionaryTextDecoder::Decode(std::string_view bytes, Problem& problem) {
  std::u16string text;
  text.reserve(bytes.size());
  int line = 1;
  std::size_t lineStart = 0;
  auto fail = [&](std::size_t at, std::string what) {
    problem = {line, static_cast<int>(at - lineStart) + 1, std::move(what)};
    return std::nullopt;
  };

  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead == '\n') {
      if (i == 0 || bytes[i - 1] != '\r') return fail(i, "line ends in LF without CR; dictionary lines end in CR LF");
      text.push_back(u'\n');
      ++i;
      ++line;
      lineStart = i;
      continue;
    }
    if (lead == 0) return fail(i, "NUL byte; the file is not text");
    const int length = SequenceLength(lead);
    if (length == 0) {
      return fail(i, "invalid UTF-8 byte " + ByteText(lead) + kEncodingHint);
    }
    if (i + static_cast<std::size_t>(length) > bytes.size()) return fail(i, "UTF-8 sequence cut off at the end of the file");
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return fail(i, "invalid UTF-8 sequence starting with " + ByteText(lead) + kEncodingHint);
      code = (code << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return fail(i, "invalid UTF-8 sequence starting with " + ByteText(lead) + kEncodingHint);
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      text.push_back(static_cast<char16_t>(code));
    }
    i += static_cast<std::size_t>(length);
  }
  return text;
}

}  // namespace tools
