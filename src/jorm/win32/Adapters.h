// The adapters that IP Helper describes.
#pragma once

#include "jorm/Adapters.h"
#include "jorm/win32/Win32.h"

// Needs the types of Winsock.
#include <iphlpapi.h>

namespace quorvex::os {

// The IPv6 adapters are the list of GetAdaptersAddresses, or null.
JORM_ADAPTER_INFO AdapterOf(const IP_ADAPTER_INFO& system, const IP_ADAPTER_ADDRESSES* ipv6Adapters);

}  // namespace quorvex::os
