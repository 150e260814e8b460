#pragma once
// The JSON text of a large word database written on several threads, each record formatted
// once. The text of {"words": [...]} is a frame around the records' texts joined by commas, and
// a record's text does not depend on its neighbours, so parts of the list are written on their
// own (each as a database of its part) and joined in order. The frame is measured on the
// serializer's own text for one and for two records, and checked, so that the pieces join to
// exactly the text engine::WriteJsonText gives; where the check fails, that writer is used.

#include <cstddef>
#include <functional>
#include <string_view>

#include "data/WordBaseManagerDataBase.h"

namespace tools {

// Records formatted by one thread at a time, at the least.
inline constexpr std::size_t kRecordsPerTextPart = 2048;

// Hands the text of base (indent as for engine::WriteJsonText) to write in pieces, in order;
// false once a write returned false.
[[nodiscard]] bool WriteWordDataBaseText(const data::WordBaseManagerDataBase& base, int indent,
                                         const std::function<bool(std::string_view piece)>& write,
                                         std::size_t recordsPerPart = kRecordsPerTextPart);

}  // namespace tools
