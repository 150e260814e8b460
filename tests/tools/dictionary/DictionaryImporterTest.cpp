/*
 * Runs whole dictionary texts through the importer and looks at the two lists it leaves: accepted
 * entries with word, definition, part of speech and line, and skipped ones with the reason. The
 * helper Dictionary puts a title in front of the entries, and that title is itself a piece that
 * gets skipped, so in most tests the first refused entry sits at index 1. Further tests cover
 * duplicates, line numbers, progress and repeated imports on one object. Import takes UTF-16 and
 * ImportChecked takes UTF-8, and both must give the same lists.
 */
#include "tools/dictionary/DictionaryImporter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/Text.h"

namespace tools {
namespace {

// The separator holds two line breaks, so an entry of one line puts the next entry two lines
// further down.
constexpr std::u16string_view kSeparator = u"\r\n\r\n  ";

std::u16string Dictionary(const std::vector<std::u16string>& entries) {
  std::u16string text = u"СЛОВАРЬ";
  for (const std::u16string& entry : entries) text += std::u16string(kSeparator) + entry;
  return text;
}

// Accepted words are stored as UTF-8, while the tests spell the expected ones in UTF-16, hence the
// conversion.
std::vector<std::u16string> Words(const DictionaryImporter& importer) {
  std::vector<std::u16string> words;
  for (const AcceptedEntry& entry : importer.Accepted()) words.push_back(engine::text::ToUtf16(entry.word));
  return words;
}

// The second entry shows that the homonym number is dropped and that the text stops at the end of
// sense 1. In the third, removing (3) leaves two spaces that become one, and the words around the
// line break stay apart only because the text has a space before it.
TEST(DictionaryImporterTest, KeepsNounsAndAdjectivesWithTheirFirstSenseInTextOrder) {
  DictionaryImporter importer;
  importer.Import(Dictionary({
      u"КОТ м. Домашний зверь, ловящий мышей.",
      u"ЛУК2 м. 1. Старинное оружие для стрел.\r\n2. Второе значение тут.",
      u"НОВЫЙ прил. Недавно сделанный (3) или \r\nкупленный.",
  }));
  ASSERT_EQ(importer.Accepted().size(), 3u);
  const AcceptedEntry& noun = importer.Accepted()[1];
  EXPECT_EQ(noun.word, "лук");
  EXPECT_EQ(noun.partOfSpeech, "noun");
  EXPECT_EQ(noun.defenition, "Старинное оружие для стрел.");
  const AcceptedEntry& adjective = importer.Accepted()[2];
  EXPECT_EQ(adjective.partOfSpeech, "adj");
  EXPECT_EQ(adjective.defenition, "Недавно сделанный или купленный.");
  ASSERT_EQ(importer.Skipped().size(), 1u);
  EXPECT_EQ(importer.Skipped()[0].reason, EntryVerdict::NoMarker);  // the title
}

// The entries are imported one at a time, so no entry can be refused as a duplicate of another.
// СОК is refused because its letters occur inside "Высокий": the word is looked for as a plain
// piece of text, not as a separate word.
TEST(DictionaryImporterTest, RefusesEntriesThatFailAChecksWithTheReason) {
  const struct {
    std::u16string entry;
    EntryVerdict reason;
  } cases[] = {
      {u"ГЛАГОЛ несов. Делать что-нибудь долго.", EntryVerdict::NoMarker},
      {u"СЛЕШ м. Знак // между словами.", EntryVerdict::RefusedSeparator},
      {u"ТОЧКА ж. Знак препинания; конец фразы.", EntryVerdict::RefusedSeparator},
      {u"ЁЖ м. Колючий лесной зверёк.", EntryVerdict::ShortWord},
      {u"КОНЕЦ м. Без точки на конце", EntryVerdict::NoSenseEnd},
      {u"СЛИТНО ср. Одно-единое-слово.", EntryVerdict::NoSpace},
      // Ten Cyrillic letters are ten characters (twenty bytes): still too short.
      {u"КРАТКО ср. Очень кра.", EntryVerdict::ShortDefinition},
      {u"СОК м. Высокий стакан напитка.", EntryVerdict::ContainsWord},
      {u"ДВА СЛОВА м. Заголовок из двух слов.", EntryVerdict::WordHasSpace},
      {u"ХАТА ж. То же, что: изба крестьянская.", EntryVerdict::CrossReference},
      {u"ЛЕВЫЙ прил. по знач. сущ. левая сторона.", EntryVerdict::CrossReference},
      {u"ДЕЛО ср. Занятие, см. работа.", EntryVerdict::CrossReference},
      {u"ДОМОВОЙ прил. к сущ. жилище человека.", EntryVerdict::CrossReference},
  };
  for (const auto& c : cases) {
    DictionaryImporter importer;
    importer.Import(Dictionary({c.entry}));
    EXPECT_TRUE(importer.Accepted().empty()) << Describe(c.reason);
    ASSERT_EQ(importer.Skipped().size(), 2u) << Describe(c.reason);  // the title piece, then the entry
    EXPECT_EQ(importer.Skipped()[1].reason, c.reason) << Describe(importer.Skipped()[1].reason);
  }
}

// Eleven characters are enough for a definition, while the ten of "Очень кра." in the test above
// are not. Counting bytes would move both limits: ёж has two letters but four bytes, and would
// pass as a word of three or more.
TEST(DictionaryImporterTest, LengthLimitsCountCharactersNotBytes) {
  DictionaryImporter importer;
  importer.Import(Dictionary({u"ЁЖИК м. Ежик мой д.", u"КОТ м. Зверь мой д."}));
  // "Ежик мой д." and "Зверь мой д." have 11 and 12 characters.
  EXPECT_EQ(Words(importer), (std::vector<std::u16string>{u"ёжик", u"кот"}));
}

// The word is lower-cased and the definition is not, so кот is not found in "Кот домашний". A
// lower-case кот in the definition would get the entry refused.
TEST(DictionaryImporterTest, ContainsWordTestIsCaseSensitive) {
  DictionaryImporter importer;
  importer.Import(Dictionary({u"КОТ м. Кот домашний, ловит мышей."}));
  EXPECT_EQ(Words(importer), std::vector<std::u16string>{u"кот"});
}

// The first entry wins. ЛУК1 and ЛУК2 both become лук, so the second is refused although its
// meaning differs, and ЧЕСНОК is refused for a definition already taken by лук.
TEST(DictionaryImporterTest, LaterDuplicateWordsAndDefinitionsAreRefused) {
  DictionaryImporter importer;
  importer.Import(Dictionary({
      u"ЛУК1 м. Огородное растение с перьями.",
      u"ЛУК2 м. Старинное оружие для стрел.",
      u"ЧЕСНОК м. Огородное растение с перьями.",
      u"ЛЕС м. Много деревьев вместе.",
  }));
  EXPECT_EQ(Words(importer), (std::vector<std::u16string>{u"лук", u"лес"}));
  ASSERT_EQ(importer.Skipped().size(), 3u);
  EXPECT_EQ(importer.Skipped()[1].reason, EntryVerdict::DuplicateWord);
  EXPECT_EQ(importer.Skipped()[2].reason, EntryVerdict::DuplicateDefinition);
  EXPECT_EQ(importer.Skipped()[2].word, u"чеснок");
}

TEST(DictionaryImporterTest, EmptyPiecesAreIgnoredAndLinesAreCounted) {
  const std::u16string text = u"ЗАГОЛОВОК\r\nвторая строка" + std::u16string(kSeparator) + std::u16string(kSeparator) +
                              u"КОТ м. 1. Домашний зверь.\r\n2. Ещё.\r\n3. Третье." + std::u16string(kSeparator) +
                              u"ДВ м. Короткое слово тут.";
  DictionaryImporter importer;
  importer.Import(text);
  ASSERT_EQ(importer.Accepted().size(), 1u);
  EXPECT_EQ(importer.Accepted()[0].line, 6);
  ASSERT_EQ(importer.Skipped().size(), 2u);
  EXPECT_EQ(importer.Skipped()[0].line, 1);
  EXPECT_EQ(importer.Skipped()[1].line, 10);
  EXPECT_EQ(importer.Skipped()[1].reason, EntryVerdict::ShortWord);
}

// Both texts define КОТ: if the words of the first import were remembered, the second would be
// refused as a duplicate. Progress is counted in UTF-16 units of the text, may not go backwards,
// and has to finish at the full size.
TEST(DictionaryImporterTest, ANewImportReplacesTheOldResultAndReportsProgressToTheEnd) {
  DictionaryImporter importer;
  importer.Import(Dictionary({u"КОТ м. Домашний зверь, ловящий мышей."}));
  const std::u16string second = Dictionary({u"КОТ м. Другое описание этого зверя."});
  std::size_t lastDone = 0;
  std::size_t lastTotal = 0;
  importer.Import(second, [&](std::size_t done, std::size_t total) {
    EXPECT_GE(done, lastDone);
    lastDone = done;
    lastTotal = total;
  });
  ASSERT_EQ(importer.Accepted().size(), 1u);
  EXPECT_EQ(importer.Accepted()[0].defenition, "Другое описание этого зверя.");
  EXPECT_EQ(lastDone, second.size());
  EXPECT_EQ(lastTotal, second.size());
}

// Enough entries for several batches parsed on several threads: duplicates are still found
// against every entry accepted before, across batches, and lines stay right.
TEST(DictionaryImporterTest, LargeImportsFindDuplicatesAcrossBatchesInTextOrder) {
  // Writes n in base 30 with the letters а to э, lowest digit first, so different numbers give
  // different words: 31 gives СЛОВбб. The word.empty() test lets 0 have a letter as well.
  auto name = [](int n) {
    std::u16string word;
    for (; n > 0 || word.empty(); n /= 30) word.push_back(static_cast<char16_t>(u'а' + n % 30));
    return u"СЛОВ" + word;
  };
  std::vector<std::u16string> entries;
  // Words repeat after 40000 entries, so the remaining 60000 are duplicates, and the title makes
  // 60001 skipped pieces.
  constexpr int kDistinct = 40000;
  constexpr int kTotal = 100000;
  for (int i = 0; i < kTotal; ++i) {
    const std::u16string word = engine::text::ToUpper(name(i % kDistinct));
    const std::string number = std::to_string(i);
    // The running number makes the definitions differ, so only the word can be a duplicate. It is
    // plain ASCII, which lets its bytes be widened one by one.
    entries.push_back(word + u" ж. Очень длинное описание номер " + std::u16string(number.begin(), number.end()) + u".");
  }
  DictionaryImporter importer;
  importer.Import(Dictionary(entries));
  ASSERT_EQ(importer.Accepted().size(), static_cast<std::size_t>(kDistinct));
  ASSERT_EQ(importer.Skipped().size(), static_cast<std::size_t>(kTotal - kDistinct + 1));  // and the title
  EXPECT_EQ(importer.Accepted().back().line, kDistinct * 2 + 1);
  for (std::size_t i = 1; i < importer.Skipped().size(); ++i) {
    ASSERT_EQ(importer.Skipped()[i].reason, EntryVerdict::DuplicateWord) << i;
  }
  // The last entry is number 99999, which repeats word 19999, словужц.
  EXPECT_EQ(importer.Skipped().back().word, engine::text::ToLower(name((kTotal - 1) % kDistinct)));
  EXPECT_EQ(importer.Skipped().back().line, kTotal * 2 + 1);
}

// A clean file is imported straight from its UTF-8: every check must count, find and compare
// as on the decoded text, so both keep and skip the same entries for the same reasons.
TEST(DictionaryImporterTest, ImportingTheUtf8TextKeepsAndSkipsAsTheDecodedText) {
  const std::u16string text = Dictionary({
      u"КОТ м. Домашний зверь, ловящий мышей.",
      u"ЁЖ м. Колючий зверь, живущий в лесу.",            // two letters
      u"\U0001F408Ё м. Два знака, три единицы UTF-16.",  // an astral letter counts twice
      u"ЛЕС м. Деревья; много деревьев.",
      u"ДУБ м. Дерево// с желудями.",
      u"ПЁС м. Собака.",
      u"ВОЛК м. Серый пёс.",
      u"ЗВУК м. Без точки в конце",
      u"КИТ м. Большой кит в море.",
      u"ЛИСА ж. Хитрый рыжий зверь из леса.",
      u"ЛИСА ж. Рыжий зверь с пушистым хвостом.",
      u"НОРА ж. Домашний зверь, ловящий мышей.",
      u"МОРЕ ср. То же, что: океан без края.",
      u"СОВА ж. См. птица ночная большая.",
      u"РЕКА ж. Поток воды, см. также ручей.",
      u"ДВА СЛОВА м. Заголовок из двух слов.",
      u"ΣΟΦΙΑ ж. Мудрость по-гречески, одно слово.",
      u"НОВЫЙ прил. Недавно сделанный (3) или \r\nкупленный.",
      u"ГЛАГОЛ несов. Делать что-то долго.",
      u"ЛУК2 м. 1. Старинное оружие для стрел.\r\n2. Второе значение тут.",
  });
  DictionaryImporter decoded;
  decoded.Import(text);
  DictionaryImporter straight;
  straight.ImportChecked(engine::text::ToUtf8(text));
  ASSERT_EQ(straight.Accepted().size(), decoded.Accepted().size());
  for (std::size_t i = 0; i < decoded.Accepted().size(); ++i) {
    const AcceptedEntry& a = decoded.Accepted()[i];
    const AcceptedEntry& b = straight.Accepted()[i];
    EXPECT_EQ(b.word, a.word);
    EXPECT_EQ(b.defenition, a.defenition);
    EXPECT_EQ(b.partOfSpeech, a.partOfSpeech);
    EXPECT_EQ(b.line, a.line);
  }
  ASSERT_EQ(straight.Skipped().size(), decoded.Skipped().size());
  // The final comparison uses the numeric value of DuplicateDefinition as the number of reasons,
  // so it depends on the order of the enum. A reason added before it needs an entry in the text
  // above that meets it.
  std::set<EntryVerdict> reasons;
  for (std::size_t i = 0; i < decoded.Skipped().size(); ++i) {
    const auto& a = decoded.Skipped()[i];
    const auto& b = straight.Skipped()[i];
    EXPECT_EQ(b.word, a.word) << a.line;
    EXPECT_EQ(b.reason, a.reason) << a.line;
    EXPECT_EQ(b.line, a.line);
    reasons.insert(a.reason);
  }
  // Every reason is met, so no check goes untried.
  EXPECT_EQ(reasons.size(), static_cast<std::size_t>(EntryVerdict::DuplicateDefinition));
}

// Not even a title piece is reported here, as an empty piece is ignored.
TEST(DictionaryImporterTest, EmptyTextGivesNothing) {
  DictionaryImporter importer;
  importer.Import(u"");
  EXPECT_TRUE(importer.Accepted().empty());
  EXPECT_TRUE(importer.Skipped().empty());
}

}  // namespace
}  // namespace tools
