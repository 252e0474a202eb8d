#pragma once

#include "service/ServiceTest.h"

namespace quorvex::test {

// A record with only its size word set.
template <typename Record>
Record WithSize() {
    Record record{};
    record.dwSize = sizeof record;
    return record;
}

}  // namespace quorvex::test
