#pragma once
// Steps through JSON text one token at a time, without building a tree: the record reader
// pulls values straight into fields. It accepts exactly what the full parser accepts or gives
// up; it never explains why. A caller that meets a give-up hands the text to the full parser,
// which names the fault (so messages stay those of one parser) and reads what the cursor
// merely declined (a byte order mark, a number out of double range).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine::detail {

class JsonCursor {
 public:
  // What the next value is, told by its first character.
  enum class Kind { Null, Boolean, Number, String, Array, Object, Bad };

  // A number as the full parser keeps it: unsigned when it is a whole number that fits 64
  // bits, signed for a negative one that fits, a double otherwise.
  struct Number {
    enum class Type { Unsigned, Integer, Float } type = Type::Unsigned;
    std::uint64_t unsignedValue = 0;
    std::int64_t integerValue = 0;
    double floatValue = 0.0;
  };

  // Fills up to room bytes at into with the next piece of the text; 0 at its end.
  using Refill = std::function<std::size_t(char* into, std::size_t room)>;

  // Over a whole text in memory.
  explicit JsonCursor(std::string_view text) : text_(text) {}
  // Over a text that arrives in pieces: only a window of it is held, so a file of any size
  // is read in little more memory than the values made from it.
  explicit JsonCursor(Refill refill);

  // True once the cursor gave up; every later call gives up too.
  bool Failed() const { return failed_; }
  // Gives up (also used by readers for a value of the wrong shape).
  bool Fail() {
    failed_ = true;
    return false;
  }

  // The kind of the next value (whitespace skipped); Bad at the end or on a stray character.
  Kind Peek();

  [[nodiscard]] bool ReadNull();
  [[nodiscard]] bool ReadBoolean(bool& out);
  [[nodiscard]] bool ReadNumber(Number& out);
  // Decodes the next string value into out, replacing what it held.
  [[nodiscard]] bool ReadString(std::string& out);
  // Passes over the next value, however deeply nested, checking it as it goes.
  bool SkipValue();
  // The text of the next value, passed over; valid until the next call on the cursor.
  [[nodiscard]] bool TakeValueText(std::string_view& out);

  // '[' then the items: NextItem is true while there is one more to read.
  bool EnterArray();
  bool NextItem(bool& first);
  // '{' then the members: NextMember is true, with key set, while there is one more; key
  // stays valid until the next member.
  bool EnterObject();
  bool NextMember(bool& first, std::string_view& key);

  // True when only whitespace is left.
  bool AtEnd();

 private:
  static constexpr std::size_t kNoMark = static_cast<std::size_t>(-1);
  class KeepFrom;

  // True when at least count bytes from pos_ on are in the window, fetching more if need be.
  bool Have(std::size_t count) { return text_.size() - pos_ >= count || Fetch(count); }
  bool Fetch(std::size_t count);
  // Offsets from the start of the whole text, which a refill of the window does not move.
  std::size_t Offset() const { return base_ + pos_; }
  std::string_view Since(std::size_t offset) const { return text_.substr(offset - base_, Offset() - offset); }

  void SkipWhitespace();
  bool Expect(char c);
  // Between a container's members: false (and past it) at the closing bracket, else true and
  // past the comma that must come before every member but the first.
  bool NextInContainer(char closing, bool& first);
  [[nodiscard]] bool ReadLiteral(std::string_view literal);
  // Reads a string token; out is a view into the window when the string has no escapes (valid
  // until the window next moves), else into scratch.
  [[nodiscard]] bool ReadStringToken(std::string_view& out, std::string& scratch);
  [[nodiscard]] bool ReadEscape(std::string& out);
  bool ReadHex4(std::uint32_t& out);
  // Length of the well-formed UTF-8 sequence at pos_, 0 when it is not one.
  std::size_t Utf8SequenceLength();

  std::string_view text_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::string keyScratch_;
  std::string valueScratch_;

  // Reading in pieces: the window, where it starts in the whole text, and the earliest offset
  // a token being read still needs.
  Refill refill_;
  std::string window_;
  std::size_t base_ = 0;
  std::size_t keepFrom_ = kNoMark;
  bool drained_ = false;
};

}  // namespace engine::detail
