/*
 * Deletes a Liveness once its last holder lets go.
 */
#include "platform/world/ref.h"

namespace gp {

void Liveness::Release(Liveness* liveness) {
    if (--liveness->holders == 0) delete liveness;
}

}  // namespace gp
