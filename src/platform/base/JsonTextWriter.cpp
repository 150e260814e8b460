#include "platform/base/JsonTextWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/base/JsonWriter.h"
#include "platform/base/Text.h"

namespace engine::detail {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// Elements written by one thread at the least: fewer are quicker written in place.
constexpr std::size_t kElementsPerPart = 4096;
// Bytes a part gathers before it hands them on.
constexpr std::size_t kPartBuffer = 1 << 16;

// The length of the well-formed UTF-8 sequence starting at text[at], or 0 when it is not one.
// prefix is then how many of its bytes were still possible, so the text resumes after them.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at, std::size_t& prefix) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;  // the range of the second byte; later ones are always 80..BF
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    prefix = 1;  // a stray continuation or an impossible lead is dropped on its own
    return 0;
  }
  prefix = 1;
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return 0;
    const unsigned char next = byte(at + i);
    const unsigned char min = i == 1 ? low : 0x80;
    const unsigned char max = i == 1 ? high : 0xBF;
    if (next < min || next > max) return 0;
    ++prefix;
  }
  return length;
}

// True when any of the eight bytes in word is a control character, a quote, a backslash or
// not ASCII: the plain runs between those are copied as they are, eight bytes per test.
bool NeedsAttention(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  const auto hasZeroByte = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  const std::uint64_t belowSpace = (word - kOnes * 0x20) & ~word & kHighs;
  return ((word & kHighs) | belowSpace | hasZeroByte(word ^ (kOnes * '"')) | hasZeroByte(word ^ (kOnes * '\\'))) != 0;
}

void AppendEscapedControl(std::string& out, unsigned char c) {
  switch (c) {
    case '\b': out.append("\\b"); return;
    case '\t': out.append("\\t"); return;
    case '\n': out.append("\\n"); return;
    case '\f': out.append("\\f"); return;
    case '\r': out.append("\\r"); return;
    default: break;
  }
  constexpr char kHex[] = "0123456789abcdef";
  const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
  out.append(escaped, sizeof escaped);
}

}  // namespace

void JsonTextWriter::WriteSigned(std::int64_t value) {
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  out_.append(digits, static_cast<std::size_t>(written.ptr - digits));
}

void JsonTextWriter::WriteUnsigned(std::uint64_t value) {
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  out_.append(digits, static_cast<std::size_t>(written.ptr - digits));
}

void JsonTextWriter::WriteDouble(double value) {
  if (!std::isfinite(value)) return WriteNull();
  // The same digits the tree's own dump gives a number, so both texts stay byte for byte equal.
  char digits[64];
  char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
  out_.append(digits, static_cast<std::size_t>(end - digits));
}

void JsonTextWriter::WriteFloat(float value) { WriteDouble(ShortestDouble(value)); }

void JsonTextWriter::WriteLetter(char16_t letter) { WriteString(text::ToUtf8(std::u16string_view(&letter, 1))); }

void JsonTextWriter::WriteString(std::string_view text) {
  out_.push_back('"');
  std::size_t plainStart = 0;
  std::size_t i = 0;
  const auto flushPlain = [&] { out_.append(text.data() + plainStart, i - plainStart); };
  while (i < text.size()) {
    if (i + sizeof(std::uint64_t) <= text.size()) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + i, sizeof word);
      if (!NeedsAttention(word)) {
        i += sizeof word;
        continue;
      }
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      i += 2;  // a two-byte letter (Cyrillic, say), by far the commonest sequence in our texts
      continue;
    }
    if (c >= 0x80) {
      std::size_t prefix = 0;
      const std::size_t length = Utf8SequenceLength(text, i, prefix);
      if (length > 0) {
        i += length;
        continue;
      }
      // Broken UTF-8 becomes U+FFFD, one per maximal broken run, as the tree's dump does.
      flushPlain();
      out_.append(kReplacement);
      i += prefix;
      plainStart = i;
      continue;
    }
    flushPlain();
    if (c == '"' || c == '\\') {
      out_.push_back('\\');
      out_.push_back(static_cast<char>(c));
    } else {
      AppendEscapedControl(out_, c);
    }
    ++i;
    plainStart = i;
  }
  flushPlain();
  out_.push_back('"');
}

void JsonTextWriter::WriteTree(const Json& json) {
  const std::string text = json.dump(indent_, ' ', false, Json::error_handler_t::replace);
  if (indent_ < 0 || depth_ == 0) {
    out_.append(text);
    return;
  }
  // Escaped strings hold no raw line breaks, so every one is layout: indent it to this depth.
  const std::string extra(static_cast<std::size_t>(depth_ * indent_), ' ');
  for (const char c : text) {
    out_.push_back(c);
    if (c == '\n') out_.append(extra);
  }
}

bool JsonTextWriter::WorthParts(std::size_t count) const {
  return threads_ > 1 && count >= 2 * kElementsPerPart;
}

std::size_t JsonTextWriter::WriteElementsInParts(std::size_t count, const ElementWriter& element) {
  if (!drain_) {
    WriteRangeInParts(0, count, element);
    return count;
  }
  // Handed on as it goes: a round of elements at a time, so only a round is ever held.
  const std::size_t round = static_cast<std::size_t>(threads_) * kElementsPerPart;
  for (std::size_t begin = 0; begin < count; begin += round) {
    WriteRangeInParts(begin, std::min(count, begin + round), element);
    drain_(out_);
  }
  return count;
}

void JsonTextWriter::WriteRangeInParts(std::size_t begin, std::size_t end, const ElementWriter& element) {
  const std::size_t count = end - begin;
  const std::size_t parts =
      std::clamp<std::size_t>(count / kElementsPerPart, 1, static_cast<std::size_t>(threads_));
  // Each part is written twice: once to learn its length, once into its place in out_, so that
  // the text is never held twice (a database's text can be most of the memory a tool uses).
  // Both times it goes through a small buffer emptied every few elements.
  std::vector<std::size_t> lengths(parts, 0);
  std::size_t start = out_.size();
  auto writePart = [&](std::size_t part, bool place, std::size_t at) {
    const std::size_t first = begin + count * part / parts;
    const std::size_t last = begin + count * (part + 1) / parts;
    std::string buffer;
    // Parts never split further: one level of threads is enough.
    JsonTextWriter writer(buffer, indent_, 1);
    writer.depth_ = depth_;
    auto empty = [&] {
      if (place) std::memcpy(out_.data() + at, buffer.data(), buffer.size());
      at += buffer.size();
      lengths[part] += place ? 0 : buffer.size();
      buffer.clear();
    };
    std::size_t written = first;  // anything but 0 puts the comma before the part's first element
    for (std::size_t i = first; i < last; ++i) {
      writer.NextElement(written);
      element(writer, i);
      if (buffer.size() >= kPartBuffer) empty();
    }
    empty();
  };
  auto inParallel = [&](const std::function<void(std::size_t)>& run) {
    std::vector<std::thread> workers;
    for (std::size_t part = 1; part < parts; ++part) workers.emplace_back(run, part);
    run(0);
    for (std::thread& worker : workers) worker.join();
  };
  inParallel([&](std::size_t part) { writePart(part, false, 0); });
  std::vector<std::size_t> offsets(parts, start);
  for (std::size_t part = 1; part < parts; ++part) offsets[part] = offsets[part - 1] + lengths[part - 1];
  out_.resize(offsets.back() + lengths.back());
  inParallel([&](std::size_t part) { writePart(part, true, offsets[part]); });
}

void JsonTextWriter::Open(char bracket) {
  out_.push_back(bracket);
  ++depth_;
}

void JsonTextWriter::NextElement(std::size_t& count) {
  if (count > 0) out_.push_back(',');
  if (indent_ >= 0) NewLine(depth_);
  ++count;
}

void JsonTextWriter::NextKey(std::size_t& count, std::string_view key) {
  NextElement(count);
  WriteString(key);
  out_.append(indent_ >= 0 ? ": " : ":");
}

void JsonTextWriter::Close(char bracket, std::size_t count) {
  --depth_;
  if (count > 0 && indent_ >= 0) NewLine(depth_);
  out_.push_back(bracket);
}

void JsonTextWriter::NewLine(int depth) {
  out_.push_back('\n');
  out_.append(static_cast<std::size_t>(depth * indent_), ' ');
}

}  // namespace engine::detail
