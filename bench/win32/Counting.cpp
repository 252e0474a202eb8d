#include "support/Bench.h"

namespace quorvex::bench {

// Instructions are counted under callgrind, which this platform lacks.
void StartCounting() {}
void StopCounting() {}

}  // namespace quorvex::bench
