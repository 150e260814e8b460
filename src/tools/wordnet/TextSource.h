#pragma once
// The bytes of one database file, read-only, for the lifetime of the reader that parses them.
// Files are memory-mapped so a whole build touches each byte once with no copies or seeks;
// tests hand in text directly.

#include <memory>
#include <string>
#include <string_view>

#include "tools/wordnet/WordNetError.h"

namespace tools::wordnet {

class TextSource {
 public:
  struct Opened {
    std::shared_ptr<const TextSource> source;  // null on failure
    WordNetError error;
  };

  // Maps the file at path; on failure the error names the file and the reason.
  static Opened FromFile(const std::string& path);
  // Wraps text already in memory; name is used in error messages.
  static std::shared_ptr<const TextSource> FromText(std::string name, std::string text);

  ~TextSource();
  TextSource(const TextSource&) = delete;
  TextSource& operator=(const TextSource&) = delete;

  std::string_view Text() const { return text_; }
  const std::string& Name() const { return name_; }

 private:
  TextSource() = default;

  std::string name_;
  std::string owned_;
  void* mapping_ = nullptr;
  std::size_t mappingSize_ = 0;
  std::string_view text_;
};

}  // namespace tools::wordnet
