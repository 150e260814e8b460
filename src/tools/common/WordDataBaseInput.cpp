#include "tools/common/WordDataBaseInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/base/Json.h"
#include "tools/common/ContentFileInput.h"
#include "tools/common/InputFile.h"
#include "tools/common/ParallelRanges.h"

namespace tools {
namespace {

// Bytes looked at, at a time, at either end and around a place to cut.
constexpr std::size_t kWindow = std::size_t{1} << 16;

using Records = std::vector<std::shared_ptr<data::SerializedWord>>;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// count bytes of fd from offset (fewer at the end of the file); nothing on an error.
std::optional<std::string> ReadBytes(int fd, std::size_t offset, std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::pread(fd, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

// text from at with the spaces skipped, and whether it then goes on with token.
bool TokenAt(std::string_view text, std::size_t& at, std::string_view token) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  if (text.substr(at, token.size()) != token) return false;
  at += token.size();
  return true;
}

// Where the list's elements start (just past its "[") and end (at its "]"), when the file is
// {"words": [ ... ]} and nothing else.
std::optional<std::pair<std::size_t, std::size_t>> ListBounds(int fd, std::size_t size) {
  const std::optional<std::string> head = ReadBytes(fd, 0, std::min(size, kWindow));
  if (!head) return std::nullopt;
  std::size_t at = 0;
  if (!TokenAt(*head, at, "{") || !TokenAt(*head, at, "\"words\"") || !TokenAt(*head, at, ":") ||
      !TokenAt(*head, at, "[")) {
    return std::nullopt;
  }
  const std::size_t tailStart = size - std::min(size, kWindow);
  const std::optional<std::string> tail = ReadBytes(fd, tailStart, size - tailStart);
  if (!tail) return std::nullopt;
  std::size_t end = tail->size();
  while (end > 0 && IsSpace((*tail)[end - 1])) --end;
  if (end == 0 || (*tail)[--end] != '}') return std::nullopt;
  while (end > 0 && IsSpace((*tail)[end - 1])) --end;
  if (end == 0 || (*tail)[--end] != ']') return std::nullopt;
  const std::size_t listEnd = tailStart + end;
  if (listEnd < at) return std::nullopt;
  return std::make_pair(at, listEnd);
}

// The first comma at or after from (and before end) that stands between two records, the
// second one starting with its "word" key: "}" "," "{" "\"word\"" ":", spaces allowed between.
std::optional<std::size_t> CutAfter(int fd, std::size_t from, std::size_t end) {
  // Windows overlap by a little more than a cut's own length, so none is missed at an edge.
  constexpr std::size_t kOverlap = 256;
  for (std::size_t start = from; start < end; start += kWindow - kOverlap) {
    const std::optional<std::string> bytes = ReadBytes(fd, start, std::min(kWindow, end - start));
    if (!bytes) return std::nullopt;
    const std::string_view text = *bytes;
    for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', comma + 1)) {
      std::size_t before = comma;
      while (before > 0 && IsSpace(text[before - 1])) --before;
      if (before == 0 || text[before - 1] != '}') continue;
      std::size_t after = comma + 1;
      if (TokenAt(text, after, "{") && TokenAt(text, after, "\"word\"") && TokenAt(text, after, ":")) {
        return start + comma;
      }
    }
    if (text.size() < kWindow) break;
  }
  return std::nullopt;
}

// The records between two cuts, read as the list "[" part "]".
std::optional<Records> ReadPart(int fd, std::size_t first, std::size_t last) {
  enum class Stage { Open, Part, Close, Done };
  Stage stage = Stage::Open;
  std::size_t at = first;
  bool failed = false;
  std::optional<Records> records = engine::TryFromJsonPieces<Records>([&](char* into, std::size_t room) -> std::size_t {
    if (room == 0 || stage == Stage::Done) return 0;
    if (stage == Stage::Part) {
      ssize_t count = 0;
      do {
        count = at < last ? ::pread(fd, into, std::min(room, last - at), static_cast<off_t>(at)) : 0;
      } while (count < 0 && errno == EINTR);
      if (count > 0) {
        at += static_cast<std::size_t>(count);
        return static_cast<std::size_t>(count);
      }
      // A file cut short ends the part early: it then fails to read, or the size check after finds it.
      failed = count < 0;
      if (failed) return 0;
      stage = Stage::Close;
    }
    *into = stage == Stage::Open ? '[' : ']';
    stage = stage == Stage::Open ? Stage::Part : Stage::Done;
    return 1;
  });
  if (failed) return std::nullopt;
  return records;
}

}  // namespace

std::optional<Records> ReadWordListInParts(const std::string& path, std::size_t bytesPerPart) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size < 2 * bytesPerPart || size > kInputLimitBytes) return std::nullopt;
  const auto bounds = ListBounds(fd, size);
  if (!bounds) return std::nullopt;
  const auto [begin, end] = *bounds;

  // Cuts near equal shares of the list; each part runs from just past one cut to the next.
  const std::size_t parts = ParallelRangeCount(end - begin, bytesPerPart);
  std::vector<std::size_t> starts = {begin};
  std::vector<std::size_t> ends;
  for (std::size_t part = 1; part < parts; ++part) {
    const std::size_t guess = std::max(starts.back(), begin + (end - begin) / parts * part);
    const std::optional<std::size_t> cut = CutAfter(fd, guess, end);
    if (!cut) break;
    ends.push_back(*cut);
    starts.push_back(*cut + 1);
  }
  ends.push_back(end);

  std::vector<std::optional<Records>> read(starts.size());
  ParallelRanges(read.size(), 1, [&](std::size_t, std::size_t first, std::size_t last) {
    for (std::size_t part = first; part < last; ++part) read[part] = ReadPart(fd, starts[part], ends[part]);
  });
  std::size_t count = 0;
  for (const std::optional<Records>& part : read) {
    if (!part) return std::nullopt;
    count += part->size();
  }
  // The file must not have changed size while it was read.
  struct stat after {};
  if (::fstat(fd, &after) != 0 || static_cast<std::size_t>(after.st_size) != size) return std::nullopt;
  Records records;
  records.reserve(count);
  for (std::optional<Records>& part : read) {
    for (auto& record : *part) records.push_back(std::move(record));
    Records().swap(*part);
  }
  return records;
}

std::optional<data::WordBaseManagerDataBase> ReadWordDataBase(const std::string& path, std::string& error) {
  if (std::optional<Records> words = ReadWordListInParts(path)) {
    if (!IsOfKind(path, {"words"}, data::FileKind::WordDataBase, error)) return std::nullopt;
    data::WordBaseManagerDataBase base;
    base.words = std::move(*words);
    return base;
  }
  return ReadContentRecord<data::WordBaseManagerDataBase>(path, data::FileKind::WordDataBase, error);
}

}  // namespace tools
