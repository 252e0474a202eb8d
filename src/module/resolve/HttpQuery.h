// The protocol of a resolve server that takes XML over HTTP.
#pragma once

#include "module/resolve/Resolve.h"

namespace quorvex {

std::optional<DeviceLocation> QueryResolveServerHttp(const JORM_ADDR_T& server, const DeviceKey& device);

}  // namespace quorvex
