#pragma once

#include <optional>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

struct BackupRequest {
    uint32_t command;
    Buffer body;
};

// Error 17 for an unknown kind, or a record whose size is not that kind's.
std::optional<BackupRequest> BuildBackupRequest(uint32_t kind, Bytes record);

}  // namespace quorvex
