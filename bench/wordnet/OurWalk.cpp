// Side-by-side subject: our reader doing the builder's whole walk over an installed database
// (load, synsets of every noun and adjective lemma in all four parts of speech, picking).
// Prints the timings and counts; with --dump FILE writes "group<TAB>lemma<TAB>word<TAB>pos<TAB>gloss"
// lines that the cross-check compares with the C library's walk.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/wordnet/WordNetDirectory.h"
#include "tools/wordnet/WordPicker.h"

using namespace tools::wordnet;

int main(int argc, char** argv) {
  std::string dir = WordNetDirectory::kDefaultPath;
  std::string dump;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--dump" && i + 1 < argc) {
      dump = argv[++i];
    } else {
      dir = arg;
    }
  }
  auto start = std::chrono::steady_clock::now();
  WordNetEngine reader;
  if (auto error = WordNetDirectory::Load(dir, reader)) {
    std::fprintf(stderr, "%s\n", error->Text().c_str());
    return 1;
  }
  auto loaded = std::chrono::steady_clock::now();
  std::FILE* out = dump.empty() ? nullptr : std::fopen(dump.c_str(), "w");
  std::size_t synsetCount = 0;
  for (PartOfSpeech group : {PartOfSpeech::Noun, PartOfSpeech::Adjective}) {
    const auto& lemmas = reader.AllWords()[PartOfSpeechIndex(group)];
    std::vector<std::vector<const Synset*>> wordItems;
    wordItems.reserve(lemmas.size());
    for (std::string_view lemma : lemmas) {
      wordItems.push_back(reader.GetSynSets(lemma));
      synsetCount += wordItems.back().size();
    }
    std::vector<PickedWord> picked = WordPicker::Pick(wordItems);
    std::printf("%s: %zu lemmas, %zu records\n", PartOfSpeechName(group).data(), lemmas.size(), picked.size());
    if (out != nullptr) {
      // Picks carry no lemma; walk again to pair them (only when dumping).
      std::size_t next = 0;
      for (std::size_t i = 0; i < wordItems.size() && next < picked.size(); ++i) {
        std::vector<std::vector<const Synset*>> one{wordItems[i]};
        if (WordPicker::Pick(one).empty()) continue;
        const PickedWord& p = picked[next++];
        std::fprintf(out, "%s\t%.*s\t%.*s\t%s\t%.*s\n", PartOfSpeechName(group).data(),
                     static_cast<int>(lemmas[i].size()), lemmas[i].data(), static_cast<int>(p.word.size()),
                     p.word.data(), PartOfSpeechName(p.synset->pos).data(), static_cast<int>(p.synset->gloss.size()),
                     p.synset->gloss.data());
      }
    }
  }
  if (out != nullptr) std::fclose(out);
  auto done = std::chrono::steady_clock::now();
  auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
  std::printf("synsets returned: %zu\nload: %.1f ms, walk: %.1f ms, total: %.1f ms\n", synsetCount,
              ms(start, loaded), ms(loaded, done), ms(start, done));
  return 0;
}
