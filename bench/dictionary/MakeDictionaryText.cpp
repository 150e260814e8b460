// Writes a made-up dictionary text of about the given size, for timing the whole
// import-dictionary command (end-to-end.sh). Usage: dictionary_text_maker MEGABYTES FILE
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DictionaryTextMaker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s MEGABYTES FILE\n", argv[0]);
    return 2;
  }
  const std::size_t bytes = std::strtoull(argv[1], nullptr, 10) << 20;
  const std::string text = bench::DictionaryTextMaker(20260).Make(bytes);
  std::FILE* file = std::fopen(argv[2], "wb");
  if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
