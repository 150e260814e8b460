#pragma once
// A chapter file of the full shape (9 chapters of 9 levels of 3 words, rings of 5 to 8 letters)
// with made-up words, for measuring when no real chapter file is at hand.

#include <memory>

#include "data/LocationCollection.h"

namespace bench {

// Every word found and every word with two revealed letters when progressed is true.
std::shared_ptr<data::LocationCollection> SyntheticChapters(bool progressed);

}  // namespace bench
