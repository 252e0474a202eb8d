// The adapters that the system's list of interface addresses describes.
#pragma once

#include <ifaddrs.h>

#include "jorm/Adapters.h"

namespace quorvex::os {

// In the list's order, without loopback and without gateways.
std::vector<JORM_ADAPTER_INFO> AdaptersOf(const ifaddrs* first);

}  // namespace quorvex::os
