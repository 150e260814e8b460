#include "tools/common/WordDataBaseText.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "tools/common/ParallelRanges.h"

namespace tools {
namespace {

// The frame around a list's records: what comes before the first and after the last.
struct Frame {
  std::string before;
  std::string after;
};

// Measured on the texts for [record] (before E after) and [record, record] (before E "," E
// after), then checked against both; nothing when the text is not of that shape.
std::optional<Frame> MeasureFrame(const std::shared_ptr<data::SerializedWord>& record, int indent) {
  data::WordBaseManagerDataBase one;
  one.words = {record};
  data::WordBaseManagerDataBase two;
  two.words = {record, record};
  const std::string oneText = engine::ToJsonText(one, indent);
  const std::string twoText = engine::ToJsonText(two, indent);
  if (twoText.size() <= oneText.size()) return std::nullopt;
  const std::size_t element = twoText.size() - oneText.size() - 1;
  const std::size_t common = static_cast<std::size_t>(
      std::mismatch(oneText.begin(), oneText.end(), twoText.begin(), twoText.end()).first - oneText.begin());
  if (common < element || oneText.size() < common) return std::nullopt;
  Frame frame{oneText.substr(0, common - element), oneText.substr(common)};
  const std::string elementText = oneText.substr(frame.before.size(), element);
  if (frame.before + elementText + "," + elementText + frame.after != twoText) return std::nullopt;
  return frame;
}

}  // namespace

bool WriteWordDataBaseText(const data::WordBaseManagerDataBase& base, int indent,
                           const std::function<bool(std::string_view piece)>& write, std::size_t recordsPerPart) {
  const std::size_t count = base.words.size();
  const std::size_t threads = ParallelRangeCount(count, recordsPerPart);
  const std::optional<Frame> frame = threads > 1 ? MeasureFrame(base.words.front(), indent) : std::nullopt;
  if (!frame) return engine::WriteJsonText(base, write, indent);

  if (!write(frame->before)) return false;
  // A round of parts at a time, one part a thread, so only a round's text is ever held.
  std::vector<std::string> texts(threads);
  const std::size_t round = threads * recordsPerPart;
  for (std::size_t first = 0; first < count; first += round) {
    const std::size_t parts = std::min(threads, (count - first + recordsPerPart - 1) / recordsPerPart);
    ParallelRanges(parts, 1, [&](std::size_t, std::size_t begin, std::size_t end) {
      for (std::size_t part = begin; part < end; ++part) {
        const std::size_t from = first + part * recordsPerPart;
        data::WordBaseManagerDataBase slice;
        slice.words.assign(base.words.begin() + static_cast<std::ptrdiff_t>(from),
                           base.words.begin() + static_cast<std::ptrdiff_t>(std::min(count, from + recordsPerPart)));
        std::string& text = texts[part];
        text.clear();
        if (from > 0) text.push_back(',');
        engine::AppendJsonText(text, slice, indent);
        // The part's own frame goes; its records stay.
        text.erase(text.size() - frame->after.size());
        text.erase(from > 0 ? 1 : 0, frame->before.size());
      }
    });
    for (std::size_t part = 0; part < parts; ++part) {
      if (!write(texts[part])) return false;
    }
  }
  return write(frame->after);
}

}  // namespace tools
