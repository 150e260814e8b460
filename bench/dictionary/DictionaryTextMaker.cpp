/*
 * Generates random entries until an estimate of their UTF-8 size reaches the target, then converts
 * the whole text at once. Every choice goes through Pick and so advances the one seeded generator:
 * adding, removing or moving a Pick call changes the text that follows for the same seed.
 */
#include "DictionaryTextMaker.h"

#include "platform/base/Text.h"

namespace bench {
namespace {

// Holds 32 letters, without ё; Word picks an index with Pick(32), so the two must change together.
constexpr char16_t kLower[] = u"абвгдежзийклмнопрстуфхцчшщъыьэюя";

}  // namespace

std::string DictionaryTextMaker::Make(std::size_t targetBytes) {
  std::u16string text = u"СЛОВАРЬ ДЛЯ ЗАМЕРА";
  std::size_t approxBytes = 0;
  while (approxBytes < targetBytes) {
    const std::size_t before = text.size();
    text += u"\r\n\r\n  ";
    AppendEntry(text);
    // Spaces, digits and line breaks take one byte but count as two here, so a long text ends up
    // somewhat under targetBytes.
    approxBytes += 2 * (text.size() - before);  // Cyrillic is two bytes a letter
  }
  return engine::text::ToUtf8(text);
}

// Gives 0 to count - 1, both included, so count must be at least 1.
int DictionaryTextMaker::Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

std::u16string DictionaryTextMaker::Word(int minLength, int maxLength) {
  std::u16string word;
  const int length = minLength + Pick(maxLength - minLength + 1);
  for (int i = 0; i < length; ++i) word.push_back(kLower[Pick(32)]);
  return word;
}

std::u16string DictionaryTextMaker::Sense() {
  std::u16string sense = Word(4, 9);
  sense[0] = engine::text::ToUpper(sense.substr(0, 1))[0];
  const int words = 3 + Pick(9);
  for (int i = 0; i < words; ++i) {
    sense.append(u" ").append(Word(2, 10));
    if (Pick(12) == 0) {
      sense.append(u" (").append(engine::text::ToUtf16(std::to_string(Pick(20)))).append(Pick(2) ? u")" : u"*)");
    }
    if (Pick(9) == 0) sense += u",";
    if (Pick(15) == 0) sense += u"\r\n";
  }
  sense.push_back(u'.');
  return sense;
}

void DictionaryTextMaker::AppendEntry(std::u16string& text) {
  static constexpr const char16_t* kMarkers[] = {u" м. ", u" ж. ", u" ср. ", u" прил. ", u" несов. "};
  text += engine::text::ToUpper(Word(3, 10));
  if (Pick(6) == 0) text += engine::text::ToUtf16(std::to_string(1 + Pick(3)));
  text += kMarkers[Pick(5)];
  // About one entry in three gets 2 to 5 numbered senses; the rest get a single one without a
  // number.
  const int senses = Pick(3) == 0 ? 2 + Pick(4) : 1;
  if (senses == 1) {
    text += Sense();
    return;
  }
  for (int i = 1; i <= senses; ++i) {
    if (i > 1) text += u"\r\n";
    text.append(engine::text::ToUtf16(std::to_string(i))).append(u". ").append(Sense());
  }
}

}  // namespace bench
