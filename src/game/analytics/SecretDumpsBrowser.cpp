// The browser build's side of keeping a secret: a page writes no core file and no other process
// of the user reads its memory, so there is nothing to turn off.

#include "game/analytics/SecretText.h"

namespace analytics {

void KeepSecretsOutOfDumps() {}

}  // namespace analytics
