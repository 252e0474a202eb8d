#include "support/StackReserve.h"

#include <windows.h>

namespace quorvex::test {

// The stack is one reservation: its regions, committed or not, share one allocation base.
size_t StackReserveOfThisThread() {
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(&region, &region, sizeof region) == 0) return 0;
    const auto* const base = static_cast<const char*>(region.AllocationBase);
    size_t size = 0;
    while (VirtualQuery(base + size, &region, sizeof region) != 0 && region.AllocationBase == base) {
        size += region.RegionSize;
    }
    return size;
}

bool StackReserveIsExact() {
    return true;
}

}  // namespace quorvex::test
