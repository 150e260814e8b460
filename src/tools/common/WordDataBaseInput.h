#pragma once
// Reading a word database given to a tool, a large one ({"words": [records]}) in parts side by
// side: the list is cut between records, and each part is read as a list of its own on its own
// thread, the file streamed a window at a time as one reader streams it. The records come out in
// file order, whatever the number of threads.
//
// A cut is made only where a record that starts with its "word" key follows another, which in
// well-formed JSON is never inside a string or a deeper value; a part that does not read as it
// stands (a cut in the wrong place, bad text, a record of the wrong shape) gives nothing, and the
// caller reads the file whole, as before, to get the same records or to name the fault.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SerializedWord.h"
#include "data/WordBaseManagerDataBase.h"

namespace tools {

// Parts are no smaller than this: a thread would gain less than it costs.
inline constexpr std::size_t kWordListBytesPerPart = std::size_t{16} << 20;

// The records of the word database at path, a regular file of at least two parts whose only key
// is "words"; nothing otherwise (or when a part does not read), and the file is then to be read
// the ordinary way.
[[nodiscard]] std::optional<std::vector<std::shared_ptr<data::SerializedWord>>> ReadWordListInParts(
    const std::string& path, std::size_t bytesPerPart = kWordListBytesPerPart);

// A word database given to a tool: read in parts when it can be, otherwise as any content file
// is read (ReadContentRecord), with the same error on failure.
[[nodiscard]] std::optional<data::WordBaseManagerDataBase> ReadWordDataBase(const std::string& path, std::string& error);

}  // namespace tools
