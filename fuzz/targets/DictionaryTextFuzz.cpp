// The Russian dictionary text as import-dictionary reads it: the check, then the whole import
// straight from the UTF-8 text, which must agree with importing the text decoded whole.
#include "FuzzTarget.h"
#include "platform/base/Text.h"
#include "tools/dictionary/DictionaryImporter.h"
#include "tools/dictionary/DictionaryTextDecoder.h"

// Runs two importers over the same input and compares every accepted and skipped entry, in order,
// so the direct UTF-8 path cannot drift from the decoded one unnoticed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  tools::DictionaryTextDecoder::Problem problem;
  const bool clean = tools::DictionaryTextDecoder::Check(bytes, problem);
  std::optional<std::u16string> text = tools::DictionaryTextDecoder::Decode(bytes, problem);
  // Check and Decode judge the same bytes and must give the same verdict, whether good or bad.
  if (clean != text.has_value()) fuzz::Fail("the check and the decoding disagree");
  // Input that does not decode ends here as a normal result; ImportChecked is given only bytes
  // that passed the check.
  if (!text) return 0;
  tools::DictionaryImporter importer;
  importer.ImportChecked(bytes);
  for (const auto& entry : importer.Accepted()) {
    // Length is counted in UTF-16 units, not bytes: a three-letter Cyrillic word takes six bytes
    // in UTF-8, so a byte count would let shorter words through.
    if (engine::text::ToUtf16(entry.word).size() < 3) fuzz::Fail("an accepted word is shorter than three letters");
  }
  tools::DictionaryImporter decoded;
  decoded.Import(*text);
  // Equal sizes are settled first, because the loops below index both lists with one counter.
  if (decoded.Accepted().size() != importer.Accepted().size() || decoded.Skipped().size() != importer.Skipped().size()) {
    fuzz::Fail("importing the UTF-8 text and the decoded text keep different entries");
  }
  for (std::size_t i = 0; i < decoded.Accepted().size(); ++i) {
    const auto& a = decoded.Accepted()[i];
    const auto& b = importer.Accepted()[i];
    if (a.word != b.word || a.defenition != b.defenition || a.partOfSpeech != b.partOfSpeech || a.line != b.line) {
      fuzz::Fail("importing the UTF-8 text and the decoded text give different entries");
    }
  }
  for (std::size_t i = 0; i < decoded.Skipped().size(); ++i) {
    const auto& a = decoded.Skipped()[i];
    const auto& b = importer.Skipped()[i];
    if (a.line != b.line || a.word != b.word || a.reason != b.reason) {
      fuzz::Fail("importing the UTF-8 text and the decoded text skip differently");
    }
  }
  return 0;
}
