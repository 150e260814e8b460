/*
 * Checks how the text of a single dictionary entry becomes a word, a part of speech and a
 * definition. The small steps are tried on their own first: shortening spaces, taking the word
 * from the head, finding the first sense in the body, and cleaning that sense. Parse is then run
 * on whole UTF-16 entries, where a missing part shows as an empty optional. The last test feeds
 * the same entries to ParseInto as UTF-8 and holds its result against Parse, so a change to one
 * reading has to be made in the other too.
 */
#include "tools/dictionary/DictionaryEntryParser.h"

#include <gtest/gtest.h>

#include "platform/base/Text.h"
#include "tools/dictionary/ClearExtraSpaces.h"

namespace tools {
namespace {

// Spaces at the edges are shortened, not trimmed: five spaces on their own come out as one, not as
// an empty string. Tabs are no part of a run.
TEST(ClearExtraSpacesTest, ShortensEveryRunAndLeavesSingleSpacesAlone) {
  const struct {
    std::u16string origin;
    std::u16string expected;
  } cases[] = {
      {u"", u""},
      {u"два  слова", u"два слова"},
      {u"  с краю   и    в середине ", u" с краю и в середине "},
      {u" один ", u" один "},
      {u"таб\t\tостаётся", u"таб\t\tостаётся"},
      {u"     ", u" "},
  };
  for (const auto& c : cases) EXPECT_EQ(ClearExtraSpaces(c.origin), c.expected);
}

// Digits go wherever they stand, so ЛУ1К gives лук as well, but the space in "ЛУК 2" stays and
// leaves a word that ends in a space.
TEST(DictionaryEntryParserTest, HeadLosesHomonymNumbersAndIsLowerCased) {
  const struct {
    std::u16string head;
    std::u16string word;
  } cases[] = {
      {u"ЛУК", u"лук"},    {u"ЛУК2", u"лук"},   {u"ЛУК10", u"лук"},
      {u"ЛУК12", u"лук"},  {u"ЁЖ", u"ёж"},      {u"CAT", u"cat"},
      {u"ЛУ1К", u"лук"},   {u"ЛУК 2", u"лук "},
  };
  // A std::ostream cannot print char16_t text, so a failure is labelled with the length of the
  // expected word.
  for (const auto& c : cases) EXPECT_EQ(DictionaryEntryParser::WordFromHead(c.head), c.word) << c.word.size();
}

// When both kinds of marker occur, the adjective one wins whatever the order: it comes before ж.
// in the СТАЛЬНОЙ entry and after ср. in the ЗЛАТО entry, and both give adj.
TEST(DictionaryEntryParserTest, PartOfSpeechFollowsTheMarkers) {
  const struct {
    std::u16string entry;
    std::u16string partOfSpeech;
  } cases[] = {
      {u"КОТ м. Домашний зверь.", u"noun"},
      {u"РЕКА ж. Поток воды.", u"noun"},
      {u"ОКНО ср. Проём в стене.", u"noun"},
      {u"НОВЫЙ прил. Недавно сделанный.", u"adj"},
      {u"СТАЛЬНОЙ прил. Сделанный из металла, как и ж. д. рельсы.", u"adj"},
      {u"ЗЛАТО ср. Старое прил. название золота.", u"adj"},
  };
  for (const auto& c : cases) {
    const auto entry = DictionaryEntryParser::Parse(c.entry);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->partOfSpeech, c.partOfSpeech);
  }
}

TEST(DictionaryEntryParserTest, EntryWithoutTextOnBothSidesOfAMarkerIsNotAnEntry) {
  for (std::u16string_view entry : {u"ГЛАГОЛ несов. Делать что-то.", u" м. Без заголовка.", u"ХВОСТ м. ", u""}) {
    EXPECT_FALSE(DictionaryEntryParser::Parse(entry).has_value());
  }
}

// The space before the second marker goes with the marker, so the definition ends in its full
// stop.
TEST(DictionaryEntryParserTest, BodyEndsAtTheNextMarker) {
  const auto entry = DictionaryEntryParser::Parse(u"ДОМ м. Здание. ж. Лишнее.");
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->word, u"дом");
  EXPECT_EQ(entry->defenition, u"Здание.");
}

// After a "1. " the sense runs to the first full stop that has a line break or the end of the body
// behind it; the stop in "2. и тут" has a space behind it and ends nothing. Without a "1. " the
// whole body is the sense, provided it ends in a full stop. An empty result means that no sense
// was found.
TEST(DictionaryEntryParserTest, FindsTheFirstSense) {
  const struct {
    const char* name;
    std::u16string body;
    std::u16string sense;
  } cases[] = {
      {"whole body ending in a full stop", u"Жидкость из плодов.", u"Жидкость из плодов."},
      {"body ending otherwise", u"Жидкость из плодов", u""},
      {"unnumbered sense with a line break after it", u"Жидкость из плодов.\r\n", u""},
      {"unnumbered lines run to the last stop", u"Первая строка.\r\nВторая строка.", u"Первая строка.\r\nВторая строка."},
      {"sense 1 up to its stop", u"1. Первое значение.\r\n2. Второе значение.", u"Первое значение."},
      {"sense 1 over two lines", u"1. Начало\r\nпродолжение.\r\n2. Второе.", u"Начало\r\nпродолжение."},
      {"later 1. moves the start", u"Вводная часть, 1. суть.\r\nхвост", u"суть."},
      {"a stop right at the start does not end it", u"1. .\r\n2. Второе.", u".\r\n2. Второе."},
      {"no stop at all", u"1. без конца\r\n2. и тут", u""},
      {"empty", u"", u""},
      {"a number at the very end is no sense mark", u"Текст 1.", u"Текст 1."},
  };
  for (const auto& c : cases) EXPECT_EQ(DictionaryEntryParser::FindSense(c.body), c.sense) << c.name;
}

// A line break is dropped with nothing put in its place, so words on both sides fuse unless the
// text has a space there. References must go before spaces are shortened, since "Слово (3) в"
// leaves two spaces behind. Taking (1) out of ((1)2) forms a new reference (2), which has to go
// too.
TEST(DictionaryEntryParserTest, CleanDefinitionJoinsLinesDropsReferenceNumbersAndSpaces) {
  const struct {
    std::u16string sense;
    std::u16string definition;
  } cases[] = {
      {u"Начало\r\nконец.", u"Началоконец."},
      {u"Слово (3) в тексте.", u"Слово в тексте."},
      {u"Слово (12*) и (0) тут.", u"Слово и тут."},
      {u"Сноска (19) уходит, (20) остаётся.", u"Сноска уходит, (20) остаётся."},
      {u"Вложенные ((1)2) числа.", u"Вложенные числа."},
      {u"Только \r \n одиночные.", u"Только \r \n одиночные."},
      {u"Текст(7)без пробелов.", u"Текстбез пробелов."},
  };
  for (const auto& c : cases) EXPECT_EQ(DictionaryEntryParser::CleanDefinition(c.sense), c.definition);
}

// The import reads clean files as UTF-8 without decoding them: every part must come out as the
// UTF-8 of what the UTF-16 reading gives, lower-casing included.
TEST(DictionaryEntryParserTest, ReadingUtf8GivesTheUtf8OfTheUtf16Reading) {
  // Lower-casing can change both bytes of a letter: Р is D0 A0 and р is D1 80, while А to а
  // changes only the second byte. Running through the whole block meets both cases.
  std::u16string everyModernLetter;
  for (char16_t c = 0x400; c < 0x460; ++c) everyModernLetter.push_back(c);
  std::u16string everyAsciiLetter;
  // The range from A to z also takes in the six signs between Z and a, which have no lower case
  // and must come through unchanged.
  for (char16_t c = u'A'; c <= u'z'; ++c) everyAsciiLetter.push_back(c);
  const std::u16string entries[] = {
      u"КОТ м. Домашний зверь.",
      everyModernLetter + u" м. Все буквы.",
      everyAsciiLetter + u" ж. Латиница.",
      u"ѢЛЬ м. Буква вне новой азбуки.",  // Ѣ lowers outside the plain range
      u"ΣΙΓΜΑ ж. Греческая буква.",
      u"İKI ср. Турецкая точка.",
      u"ЛУК12 прил. 1. Первое (3) значение,\r\nс  пробелами.\r\n2. Второе.",
      u"\U0001F408КОТ м. Кошка\U0001F408 (1*) тут.",
      u"ДОМ м. Здание. ж. Лишнее.",
      u"ХВОСТ м. ",
      u"ГЛАГОЛ несов. Делать.",
      u"СТАЛЬНОЙ прил. Сделанный из металла, как и ж. д. рельсы.",
      u"ЗЛАТО ср. Старое прил. название золота.",
      u"ЛЕС м.Без пробела после м.",
  };
  for (const std::u16string& entry : entries) {
    const std::optional<DictionaryEntry> wide = DictionaryEntryParser::Parse(entry);
    DictionaryEntryParser::Parts<char> parts;
    // Text left from an earlier entry must be replaced, not added to, so that one Parts object can
    // serve many entries.
    parts.word = "что-то от прошлой записи";
    const bool read = DictionaryEntryParser::ParseInto(engine::text::ToUtf8(entry), parts);
    const std::string where = engine::text::ToUtf8(entry);
    // This has to stop the test on a mismatch, because wide is dereferenced below whenever read is
    // true.
    ASSERT_EQ(read, wide.has_value()) << where;
    if (!read) continue;
    EXPECT_EQ(parts.word, engine::text::ToUtf8(wide->word)) << where;
    EXPECT_EQ(parts.defenition, engine::text::ToUtf8(wide->defenition)) << where;
    EXPECT_EQ(parts.noun ? u"noun" : u"adj", wide->partOfSpeech) << where;
  }
}

}  // namespace
}  // namespace tools
