#include "tools/wordnet/TextSource.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/common/InputOpen.h"

namespace tools::wordnet {

TextSource::Opened TextSource::FromFile(const std::string& path) {
  Opened result;
  std::string problem;
  // Without blocking: a FIFO in place of a data file (refused below) must not hang the open.
  int fd = OpenInput(path, problem, 0);
  if (fd < 0) {
    result.error = {path, 0, "cannot open: " + problem};
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    int code = errno;
    ::close(fd);
    result.error = {path, 0, std::string("cannot read: ") + std::strerror(code)};
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    result.error = {path, 0, "not a regular file"};
    return result;
  }
  std::shared_ptr<TextSource> source(new TextSource());
  source->name_ = path;
  auto size = static_cast<std::size_t>(info.st_size);
  if (size > 0) {
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapping == MAP_FAILED) {
      int code = errno;
      ::close(fd);
      result.error = {path, 0, std::string("cannot map: ") + std::strerror(code)};
      return result;
    }
    // The whole file is about to be parsed: ask for it to be read ahead in one go.
    ::madvise(mapping, size, MADV_WILLNEED);
    source->mapping_ = mapping;
    source->mappingSize_ = size;
    source->text_ = std::string_view(static_cast<const char*>(mapping), size);
  }
  ::close(fd);
  result.source = std::move(source);
  return result;
}

std::shared_ptr<const TextSource> TextSource::FromText(std::string name, std::string text) {
  std::shared_ptr<TextSource> source(new TextSource());
  source->name_ = std::move(name);
  source->owned_ = std::move(text);
  // Taken only after the move: a short string keeps its characters inside the string object, so a
  // view of the parameter would dangle.
  source->text_ = source->owned_;
  return source;
}

TextSource::~TextSource() {
  if (mapping_ != nullptr) ::munmap(mapping_, mappingSize_);
}

}  // namespace tools::wordnet
