// The desktop's side of keeping a secret: the process dumps no core and cannot be attached to.

#include "game/analytics/SecretText.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace analytics {

void KeepSecretsOutOfDumps() {
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
  prctl(PR_SET_DUMPABLE, 0);
}

}  // namespace analytics
