// The binary protocol of a resolve server. Its lengths and the port are little-endian.
#pragma once

#include "jorm/bytes/Bytes.h"
#include "module/resolve/Resolve.h"

namespace quorvex {

Buffer BuildLocationQuery(const DeviceKey& device);
Buffer BuildNameQuery(uint32_t networkOrderIPv4);

// Returns what follows the reply's length word.
std::optional<Buffer> QueryIPServer(const JORM_ADDR_T& server, Bytes query);

std::optional<DeviceLocation> ParseLocationAnswer(Bytes answer);
std::optional<std::string> ParseNameAnswer(Bytes answer);

}  // namespace quorvex
