/*
 * Ends the process with an abort after naming the broken property on standard error.
 */
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"

namespace fuzz {

void Fail(std::string_view what) {
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
