// Guards the shipped Russian dictionary text: it must import whole, give the level generator
// words of every ring length, and never give away an answer in its own definition, by its
// letters or by its stem.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/base/Text.h"
#include "tools/dictionary/DictionaryImporter.h"
#include "tools/curation/StemCheck.h"
#include "tools/dictionary/DictionaryTextDecoder.h"

namespace tools {
namespace {

// Imports the dictionary once for the whole suite, and the tests only read the result. A failed
// ASSERT in the set-up returns early and leaves importer_ null, which is why the tests check the
// pointer before using it.
class RussianDictionaryContentTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Binary mode keeps the CR LF pairs as they are. Text mode on Windows would drop the CRs, and
    // the decoder refuses an LF without a CR.
    std::ifstream in(std::string(GLOSSRING_SOURCE_DIR) + "/content/dictionary.ru.txt", std::ios::binary);
    ASSERT_TRUE(in) << "content/dictionary.ru.txt is missing";
    std::stringstream bytes;
    bytes << in.rdbuf();
    DictionaryTextDecoder::Problem problem;
    const auto text = DictionaryTextDecoder::Decode(bytes.str(), problem);
    ASSERT_TRUE(text.has_value()) << "line " << problem.line << ": " << problem.what;
    importer_ = new DictionaryImporter();
    importer_->Import(*text);
  }
  // Deleting a null pointer does nothing, so this also works when the set-up stopped before the
  // import.
  static void TearDownTestSuite() {
    delete importer_;
    importer_ = nullptr;
  }

  static DictionaryImporter* importer_;
};

DictionaryImporter* RussianDictionaryContentTest::importer_ = nullptr;

TEST_F(RussianDictionaryContentTest, EveryEntryImportsBesidesTheTitleAndLaterHomonyms) {
  ASSERT_NE(importer_, nullptr);
  ASSERT_FALSE(importer_->Skipped().empty());
  EXPECT_EQ(importer_->Skipped()[0].line, 1);
  for (std::size_t i = 1; i < importer_->Skipped().size(); ++i) {
    const auto& skipped = importer_->Skipped()[i];
    EXPECT_EQ(skipped.reason, EntryVerdict::DuplicateWord)
        << "line " << skipped.line << " " << engine::text::ToUtf8(skipped.word) << ": " << Describe(skipped.reason);
  }
  EXPECT_GE(importer_->Accepted().size(), 1000u);
}

TEST_F(RussianDictionaryContentTest, DefinitionsNeverHoldTheirWordInAnyCaseAndFitTheCard) {
  ASSERT_NE(importer_, nullptr);
  for (const AcceptedEntry& accepted : importer_->Accepted()) {
    const std::u16string word = engine::text::ToUtf16(accepted.word);
    const std::u16string definition = engine::text::ToUtf16(accepted.defenition);
    const std::string where = "line " + std::to_string(accepted.line) + " " + accepted.word;
    // Only the definition is lowered, because the letter check below already requires the word to
    // be in lower case.
    EXPECT_FALSE(engine::text::Contains(engine::text::ToLower(definition), word)) << where;
    // The size is in UTF-16 units, one for each Cyrillic letter. Measured on the UTF-8 string, the
    // same limit would allow only about 50 letters.
    EXPECT_LE(definition.size(), 100u) << where;
    // The range а to я leaves out ё, which lies after я in Unicode, so a word spelled with ё fails
    // here.
    for (char16_t letter : word) EXPECT_TRUE(letter >= u'а' && letter <= u'я') << where;
  }
}

TEST_F(RussianDictionaryContentTest, NoCardSharesAStemWithItsWord) {
  ASSERT_NE(importer_, nullptr);
  const curation::StemCheck stems;
  for (const AcceptedEntry& entry : importer_->Accepted()) {
    EXPECT_FALSE(stems.GivesAway(entry.defenition, entry.word)) << "line " << entry.line << " " << entry.word << ": "
                                                                << entry.defenition;
  }
}

TEST_F(RussianDictionaryContentTest, OffersManyWordsOfEveryRingLength) {
  ASSERT_NE(importer_, nullptr);
  std::map<std::size_t, int> byLength;
  // Lengths are taken after conversion to UTF-16: "кот" counts as 3, while its UTF-8 form has 6
  // bytes.
  for (const AcceptedEntry& entry : importer_->Accepted()) ++byLength[engine::text::ToUtf16(entry.word).size()];
  // operator[] gives 0 for a length that never occurred, so a missing length fails the comparison
  // like a rare one. Lengths outside 3 to 8 are tallied but not judged.
  for (std::size_t length = 3; length <= 8; ++length) EXPECT_GE(byLength[length], 60) << length << " letters";
}

}  // namespace
}  // namespace tools
