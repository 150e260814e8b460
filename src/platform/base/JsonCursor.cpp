/*
 * Token readers work on a view, text_, and a position in it, pos_, and make sure with Have that
 * the bytes they look at are there; when the view runs short, Fetch slides the window along and
 * refills it. Because that moves the bytes, a token's start is remembered as an offset in the
 * whole text and guarded by a KeepFrom mark while the token is read. A successful read leaves pos_
 * just past its token, so a container is walked by alternating a Next call with the read of one
 * value. A failure sets failed_, which nothing here clears, and Peek, Expect and NextInContainer
 * test it.
 */
#include "platform/base/JsonCursor.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <vector>

namespace engine::detail {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool InRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// Splits the code point into six-bit groups, highest first: 0xE9 becomes the bytes 0xC3 0xA9.
// ReadEscape has already paired or refused surrogates, so none arrives here.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace

// Holds the window's bytes from an offset on while a token that began there is read.
class JsonCursor::KeepFrom {
 public:
  // The smaller offset wins, so a string inside a value that TakeValueText is passing over cannot
  // release the start of that value. kNoMark is the largest size_t, so without an outer mark the
  // new offset is taken.
  KeepFrom(JsonCursor& cursor, std::size_t offset) : cursor_(cursor), saved_(cursor.keepFrom_) {
    cursor_.keepFrom_ = std::min(cursor_.keepFrom_, offset);
  }
  // Puts the outer mark back, so marks must end in the reverse of the order they were made. A view
  // of the token outlives its mark only until the next fetch.
  ~KeepFrom() { cursor_.keepFrom_ = saved_; }
  KeepFrom(const KeepFrom&) = delete;
  KeepFrom& operator=(const KeepFrom&) = delete;

 private:
  JsonCursor& cursor_;
  std::size_t saved_;
};

namespace {
constexpr std::size_t kWindowBytes = 1 << 18;
}  // namespace

// text_ stays empty here; the first Have call brings in the first piece.
JsonCursor::JsonCursor(Refill refill) : refill_(std::move(refill)) { window_.resize(kWindowBytes); }

// Loops because refill_ may deliver less than was asked. On false the bytes that did arrive remain
// in the view, which Utf8SequenceLength relies on near the end of the text.
bool JsonCursor::Fetch(std::size_t count) {
  while (text_.size() - pos_ < count) {
    // A cursor over a text in memory has no refill_, so running short there simply means the end,
    // and its view never moves.
    if (!refill_ || drained_) return false;
    // Drop what no token needs any more, then fill the rest of the window.
    const std::size_t keep = keepFrom_ == kNoMark ? pos_ : std::min(pos_, keepFrom_ - base_);
    std::size_t filled = text_.size() - keep;
    if (keep > 0) {
      std::memmove(window_.data(), window_.data() + keep, filled);
      // base_ grows by what pos_ loses, so Offset() is unchanged: with keep 100, base_ 0 and pos_
      // 150 become 100 and 50.
      base_ += keep;
      pos_ -= keep;
    }
    // Without more space refill_ would be offered no room, and its 0 would be taken for the end of
    // the text.
    if (filled == window_.size()) window_.resize(window_.size() * 2);  // one token larger than the window
    const std::size_t got = refill_(window_.data() + filled, window_.size() - filled);
    if (got == 0) drained_ = true;
    filled += got;
    // The view is made anew on each round, since the bytes have shifted and a resize may have
    // moved the buffer.
    text_ = std::string_view(window_.data(), filled);
  }
  return true;
}

void JsonCursor::SkipWhitespace() {
  while (Have(1)) {
    const char c = text_[pos_];
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
    ++pos_;
  }
}

bool JsonCursor::Expect(char c) {
  SkipWhitespace();
  if (failed_ || !Have(1) || text_[pos_] != c) return Fail();
  ++pos_;
  return true;
}

// Judges by the first character alone: "nul" counts as Null here and is refused later by
// ReadLiteral.
JsonCursor::Kind JsonCursor::Peek() {
  SkipWhitespace();
  if (failed_ || !Have(1)) return Kind::Bad;
  switch (text_[pos_]) {
    case 'n': return Kind::Null;
    case 't':
    case 'f': return Kind::Boolean;
    case '"': return Kind::String;
    case '[': return Kind::Array;
    case '{': return Kind::Object;
    case '-': return Kind::Number;
    default: return IsDigit(text_[pos_]) ? Kind::Number : Kind::Bad;
  }
}

bool JsonCursor::ReadLiteral(std::string_view literal) {
  if (!Have(literal.size()) || text_.substr(pos_, literal.size()) != literal) return Fail();
  pos_ += literal.size();
  return true;
}

bool JsonCursor::ReadNull() {
  if (Peek() != Kind::Null) return Fail();
  return ReadLiteral("null");
}

bool JsonCursor::ReadBoolean(bool& out) {
  if (Peek() != Kind::Boolean) return Fail();
  // Set before the rest of the word is checked, so out means something only when the call returns
  // true.
  out = text_[pos_] == 't';
  return ReadLiteral(out ? "true" : "false");
}

bool JsonCursor::ReadNumber(Number& out) {
  if (Peek() != Kind::Number) return Fail();
  const std::size_t start = Offset();
  KeepFrom keep(*this, start);
  const bool negative = text_[pos_] == '-';
  if (negative) ++pos_;
  // Whole part: "0" alone or a digit run without a leading zero; the value is gathered as it
  // goes, with overflow noted, as the full parser's strtoull/strtoll would find it.
  if (!Have(1) || !IsDigit(text_[pos_])) return Fail();
  std::uint64_t magnitude = 0;
  bool overflow = false;
  // After a leading zero no further digit is taken: "01" reads as 0, and the stray 1 then fails
  // whatever expects a comma, a bracket or the end.
  if (text_[pos_] == '0') {
    ++pos_;
  } else {
    while (Have(1) && IsDigit(text_[pos_])) {
      const auto digit = static_cast<std::uint64_t>(text_[pos_] - '0');
      // Tests before multiplying: 1844674407370955161 followed by 5 just reaches UINT64_MAX, while
      // a following 6 overflows. The wrapped magnitude is then ignored, as the number is read
      // again as a double.
      if (magnitude > (UINT64_MAX - digit) / 10) overflow = true;
      magnitude = magnitude * 10 + digit;
      ++pos_;
    }
  }
  bool whole = true;
  if (Have(1) && text_[pos_] == '.') {
    whole = false;
    ++pos_;
    if (!Have(1) || !IsDigit(text_[pos_])) return Fail();
    while (Have(1) && IsDigit(text_[pos_])) ++pos_;
  }
  if (Have(1) && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    whole = false;
    ++pos_;
    if (Have(1) && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (!Have(1) || !IsDigit(text_[pos_])) return Fail();
    while (Have(1) && IsDigit(text_[pos_])) ++pos_;
  }
  if (whole && !overflow) {
    if (!negative) {
      out.type = Number::Type::Unsigned;
      out.unsignedValue = magnitude;
      return true;
    }
    constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
    if (magnitude <= kMostNegative) {
      out.type = Number::Type::Integer;
      // 2^63 has no positive int64_t form to negate, so the lowest value is given directly.
      out.integerValue = magnitude == kMostNegative ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
      return true;
    }
  }
  // A fraction, an exponent or a whole number too large for 64 bits: a double. Out of its
  // range (or too small to keep) is left to the full parser, which decides what that means.
  out.type = Number::Type::Float;
  // Taken by offset, since the digits may have crossed a refill; the mark set above kept them in
  // the window.
  const std::string_view literal = Since(start);
  const char* first = literal.data();
  const char* last = first + literal.size();
  const auto parsed = std::from_chars(first, last, out.floatValue);
  if (parsed.ec != std::errc() || parsed.ptr != last || !std::isfinite(out.floatValue)) return Fail();
  return true;
}

// The narrower ranges for the second byte shut out overlong forms (0xE0, 0xF0), surrogates (0xED)
// and values above U+10FFFF (0xF4). A nonzero result also means that many bytes are in the window.
std::size_t JsonCursor::Utf8SequenceLength() {
  Have(4);  // fewer at the very end of the text: the missing bytes read as 0 and fail
  const auto byte = [&](std::size_t k) -> unsigned char {
    return pos_ + k < text_.size() ? static_cast<unsigned char>(text_[pos_ + k]) : 0;
  };
  const unsigned char lead = byte(0);
  const auto tail = [&](std::size_t k) { return InRange(byte(k), 0x80, 0xBF); };
  if (InRange(lead, 0xC2, 0xDF)) return tail(1) ? 2 : 0;
  if (lead == 0xE0) return InRange(byte(1), 0xA0, 0xBF) && tail(2) ? 3 : 0;
  if (InRange(lead, 0xE1, 0xEC) || lead == 0xEE || lead == 0xEF) return tail(1) && tail(2) ? 3 : 0;
  if (lead == 0xED) return InRange(byte(1), 0x80, 0x9F) && tail(2) ? 3 : 0;
  if (lead == 0xF0) return InRange(byte(1), 0x90, 0xBF) && tail(2) && tail(3) ? 4 : 0;
  if (InRange(lead, 0xF1, 0xF3)) return tail(1) && tail(2) && tail(3) ? 4 : 0;
  if (lead == 0xF4) return InRange(byte(1), 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
  return 0;
}

bool JsonCursor::ReadHex4(std::uint32_t& out) {
  if (!Have(4)) return Fail();
  out = 0;
  for (int k = 0; k < 4; ++k) {
    const char c = text_[pos_++];
    std::uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return Fail();
    }
    // Earlier digits move up four bits: "00e9" passes through 0, 0, 0xE and ends as 0xE9.
    out = (out << 4) | digit;
  }
  return true;
}

bool JsonCursor::ReadEscape(std::string& out) {
  // pos_ is just past the backslash.
  if (!Have(1)) return Fail();
  const char c = text_[pos_++];
  switch (c) {
    case '"': out.push_back('"'); return true;
    case '\\': out.push_back('\\'); return true;
    case '/': out.push_back('/'); return true;
    case 'b': out.push_back('\b'); return true;
    case 'f': out.push_back('\f'); return true;
    case 'n': out.push_back('\n'); return true;
    case 'r': out.push_back('\r'); return true;
    case 't': out.push_back('\t'); return true;
    case 'u': break;
    default: return Fail();
  }
  std::uint32_t code = 0;
  if (!ReadHex4(code)) return false;
  if (code >= 0xDC00 && code <= 0xDFFF) return Fail();  // a low surrogate with no high one
  if (code >= 0xD800 && code <= 0xDBFF) {
    std::uint32_t low = 0;
    if (!Have(2) || text_.substr(pos_, 2) != "\\u") return Fail();
    pos_ += 2;
    if (!ReadHex4(low)) return false;
    if (low < 0xDC00 || low > 0xDFFF) return Fail();
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  AppendUtf8(out, code);
  return true;
}

bool JsonCursor::ReadStringToken(std::string_view& out, std::string& scratch) {
  if (Peek() != Kind::String) return Fail();
  ++pos_;
  const std::size_t start = Offset();
  KeepFrom keep(*this, start);
  bool escaped = false;
  while (true) {
    if (!Have(1)) return Fail();
    const auto c = static_cast<unsigned char>(text_[pos_]);
    if (c == '"') break;
    if (c == '\\') {
      if (!escaped) {
        // The first escape ends the chance of a plain view: the text before it is copied, and
        // everything after it is appended piece by piece.
        scratch.assign(Since(start));
        escaped = true;
      }
      ++pos_;
      if (!ReadEscape(scratch)) return false;
      continue;
    }
    // Raw control characters, line breaks included, must be escaped inside a string.
    if (c < 0x20) return Fail();
    std::size_t length = 1;
    if (c >= 0x80) {
      length = Utf8SequenceLength();
      if (length == 0) return Fail();
    }
    if (escaped) scratch.append(text_.data() + pos_, length);
    pos_ += length;
  }
  out = escaped ? std::string_view(scratch) : Since(start);
  ++pos_;  // the closing quote
  return true;
}

bool JsonCursor::ReadString(std::string& out) {
  // Escaped text is gathered in a scratch string and copied once, so out holds no slack.
  std::string_view view;
  if (!ReadStringToken(view, valueScratch_)) return false;
  out.assign(view);
  return true;
}

bool JsonCursor::EnterArray() { return Expect('['); }

// False stands for both the closing bracket and a failure, so callers must check Failed() to tell
// them apart. A trailing comma passes here, but in "[1,]" the next read then meets the bracket and
// fails.
bool JsonCursor::NextInContainer(char closing, bool& first) {
  SkipWhitespace();
  if (failed_ || !Have(1)) return Fail();
  if (text_[pos_] == closing) {
    ++pos_;
    return false;
  }
  if (!first) {
    if (text_[pos_] != ',') return Fail();
    ++pos_;
  }
  first = false;
  return true;
}

bool JsonCursor::NextItem(bool& first) { return NextInContainer(']', first); }

bool JsonCursor::EnterObject() { return Expect('{'); }

bool JsonCursor::NextMember(bool& first, std::string_view& key) {
  if (!NextInContainer('}', first)) return false;
  std::string_view token;
  // An escaped key is already decoded in keyScratch_, so the comparison below copies only a key
  // that is still a view into the window.
  if (!ReadStringToken(token, keyScratch_)) return false;
  // The window may move on the way to the value: the key is kept apart.
  if (token.data() != keyScratch_.data()) keyScratch_.assign(token);
  key = keyScratch_;
  return Expect(':');
}

// The two vectors form a stack with one entry per open container: its kind, and whether its first
// member is still to come. For [1,{}] the depth goes 1, 1, 2, 1, 0, and depth 0 ends the loop.
bool JsonCursor::SkipValue() {
  // Iterative, so nesting of any depth is passed over without deep recursion.
  std::vector<bool> insideObject;
  std::vector<bool> firstInside;
  std::string scratch;
  do {
    if (!insideObject.empty()) {
      // vector<bool> cannot lend out a bool&, so the flag is copied out and written back.
      bool first = firstInside.back();
      std::string_view key;
      const bool more = insideObject.back() ? NextMember(first, key) : NextItem(first);
      firstInside.back() = first;
      if (failed_) return false;
      if (!more) {
        insideObject.pop_back();
        firstInside.pop_back();
        // In a do-while this jumps to the condition, so closing the outermost container finishes
        // without looking for another value.
        continue;
      }
    }
    std::string_view ignored;
    Number number;
    bool flag = false;
    switch (Peek()) {
      case Kind::Null:
        if (!ReadNull()) return false;
        break;
      case Kind::Boolean:
        if (!ReadBoolean(flag)) return false;
        break;
      case Kind::Number:
        if (!ReadNumber(number)) return false;
        break;
      case Kind::String:
        if (!ReadStringToken(ignored, scratch)) return false;
        break;
      case Kind::Array:
        // Peek has just seen the bracket, so it is stepped over without EnterArray.
        ++pos_;
        insideObject.push_back(false);
        firstInside.push_back(true);
        break;
      case Kind::Object:
        ++pos_;
        insideObject.push_back(true);
        firstInside.push_back(true);
        break;
      case Kind::Bad: return Fail();
    }
    if (failed_) return false;
  } while (!insideObject.empty());
  return true;
}

// Whitespace is skipped before the start is noted, so the text begins at the value itself. The
// mark holds the whole value in the window, which grows if the value is larger.
bool JsonCursor::TakeValueText(std::string_view& out) {
  SkipWhitespace();
  const std::size_t start = Offset();
  KeepFrom keep(*this, start);
  if (!SkipValue()) return false;
  out = Since(start);
  return true;
}

bool JsonCursor::AtEnd() {
  SkipWhitespace();
  // A cursor that gave up is never at the end, so a failed read cannot pass for a complete one.
  return !failed_ && !Have(1);
}

}  // namespace engine::detail
