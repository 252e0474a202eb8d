// The answers of a resolve server, in its binary form and over HTTP, to a look-up by name, or with "<name>"
// in front, by address.
#include <quorvex/resolve.h>

#include <cstring>

#include "support/HostileDevice.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& server = fuzz::HostileDevice::Get();
    fuzz::SpeedUpPeriods();
    std::span input(data, size);
    if (fuzz::TakeWord(input, "<name>")) {
        server.Play(input.data(), input.size());
        char name[ZAFO_RESOLVED_NAME_SIZE];
        ZAFO_DVR_GetDVRNAMEByResolveSvr(sim::kLoopback, server.RawPort(), "10.1.2.3", name);
        return 0;
    }
    server.Play(data, size);
    char address[ZAFO_RESOLVED_ADDRESS_SIZE];
    if (ZAFO_DVR_GetDVRIPByResolveSvr(sim::kLoopback, server.RawPort(), "lobby", 5, nullptr, 0, address)) {
        fuzz::Check(std::strlen(address) < sizeof address, "the address is terminated");
    }
    return 0;
}
