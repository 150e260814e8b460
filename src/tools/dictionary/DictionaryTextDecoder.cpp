#include "tools/dictionary/DictionaryTextDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "tools/common/ParallelRanges.h"

namespace tools {
namespace {

// Runs work(r) for each of count ranges, one thread each.
void RunRanges(std::size_t count, const std::function<void(std::size_t)>& work) {
  ParallelRanges(count, 1, [&](std::size_t, std::size_t first, std::size_t last) {
    for (std::size_t r = first; r < last; ++r) work(r);
  });
}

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

// What one range of lines held: its code units, its line ends, and its first problem.
struct RangeScan {
  std::size_t units = 0;
  int lineEnds = 0;
  std::optional<DictionaryTextDecoder::Problem> problem;
};

// Checks the bytes [begin, end) of text, which start a line, and, when Write, decodes them to
// out. Lines in a problem are counted from the range's first.
template <bool Write>
RangeScan Scan(std::string_view text, std::size_t begin, std::size_t end, char16_t* out) {
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  RangeScan scan;
  std::size_t made = 0;
  int line = 1;
  std::size_t lineStart = begin;
  auto fail = [&](std::size_t at, std::string what) {
    scan.problem = DictionaryTextDecoder::Problem{line, static_cast<int>(at - lineStart) + 1, std::move(what)};
    return scan;
  };
  auto put = [&](std::uint32_t unit) {
    if constexpr (Write) out[made] = static_cast<char16_t>(unit);
    ++made;
  };

  for (std::size_t i = begin; i < end;) {
    const unsigned char lead = data[i];
    // Plain printable ASCII and the two-byte sequences of Cyrillic text make up nearly all of a
    // dictionary: they go straight through.
    if (lead >= 0x20 && lead < 0x80) {
      put(lead);
      ++i;
      continue;
    }
    if (lead >= 0xC2 && lead <= 0xDF && i + 1 < end && (data[i + 1] & 0xC0) == 0x80) {
      put(((lead & 0x1Fu) << 6) | (data[i + 1] & 0x3Fu));
      i += 2;
      continue;
    }
    if (lead == '\n') {
      if (i == 0 || data[i - 1] != '\r') return fail(i, "line ends in LF without CR; dictionary lines end in CR LF");
      put(u'\n');
      ++i;
      ++line;
      ++scan.lineEnds;
      lineStart = i;
      continue;
    }
    if (lead == 0) return fail(i, "NUL byte; the file is not text");
    const int length = SequenceLength(lead);
    if (length == 0) {
      return fail(i, "invalid UTF-8 byte " + ByteText(lead) + kEncodingHint);
    }
    if (i + static_cast<std::size_t>(length) > text.size()) return fail(i, "UTF-8 sequence cut off at the end of the file");
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const unsigned char next = data[i + static_cast<std::size_t>(k)];
      if ((next & 0xC0) != 0x80) return fail(i, "invalid UTF-8 sequence starting with " + ByteText(lead) + kEncodingHint);
      code = (code << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return fail(i, "invalid UTF-8 sequence starting with " + ByteText(lead) + kEncodingHint);
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      put(0xD800 + (code >> 10));
      put(0xDC00 + (code & 0x3FF));
    } else {
      put(code);
    }
    i += static_cast<std::size_t>(length);
  }
  scan.units = made;
  return scan;
}

// Ranges of whole lines of about equal size, one per thread: range r is [starts[r], starts[r + 1]).
std::vector<std::size_t> LineRangeStarts(std::string_view bytes) {
  constexpr std::size_t kBytesPerRange = 1 << 22;
  const std::size_t ranges = ParallelRangeCount(bytes.size(), kBytesPerRange);
  std::vector<std::size_t> starts = {0};
  for (std::size_t r = 1; r < ranges; ++r) {
    std::size_t at = std::max(starts.back(), bytes.size() / ranges * r);
    const std::size_t lineEnd = bytes.find('\n', at);
    at = lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1;
    if (at >= bytes.size()) break;
    starts.push_back(at);
  }
  starts.push_back(bytes.size());
  return starts;
}

// Checks every range at once; the first problem in the text, with its line counted from the
// top, fills problem.
std::optional<std::vector<RangeScan>> CheckRanges(std::string_view bytes, const std::vector<std::size_t>& starts,
                                                   DictionaryTextDecoder::Problem& problem) {
  std::vector<RangeScan> scans(starts.size() - 1);
  RunRanges(scans.size(), [&](std::size_t r) { scans[r] = Scan<false>(bytes, starts[r], starts[r + 1], nullptr); });
  int linesBefore = 0;
  for (const RangeScan& scan : scans) {
    if (scan.problem) {
      problem = *scan.problem;
      problem.line += linesBefore;
      return std::nullopt;
    }
    linesBefore += scan.lineEnds;
  }
  return scans;
}

}  // namespace

std::optional<std::u16string> DictionaryTextDecoder::Decode(std::string_view bytes, Problem& problem) {
  // Two passes over ranges of lines on several threads: the first checks and counts, so the
  // text is made at its exact size, the second writes each range into its place.
  const std::vector<std::size_t> starts = LineRangeStarts(bytes);
  const std::optional<std::vector<RangeScan>> scans = CheckRanges(bytes, starts, problem);
  if (!scans) return std::nullopt;
  std::vector<std::size_t> offsets = {0};
  for (const RangeScan& scan : *scans) offsets.push_back(offsets.back() + scan.units);
  std::u16string text(offsets.back(), u'\0');
  RunRanges(scans->size(), [&](std::size_t r) { Scan<true>(bytes, starts[r], starts[r + 1], text.data() + offsets[r]); });
  return text;
}

bool DictionaryTextDecoder::Check(std::string_view bytes, Problem& problem) {
  return CheckRanges(bytes, LineRangeStarts(bytes), problem).has_value();
}

}  // namespace tools
