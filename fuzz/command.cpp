// The replies to a command in each of its forms, with the re-logins that they can cause.
#include "base/protocol/CommandRunner.h"
#include "support/HostileDevice.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr uint32_t kAnyCommand = 0x20100;
    constexpr uint32_t kFileCommand = 0x20A01;
    auto& device = fuzz::HostileDevice::Get();

    device.Play(data, size);
    Buffer reply(64);
    const auto length = SimpleCommandToDvr(device.User(), kAnyCommand, {}, reply);
    fuzz::Check(length.value_or(0) <= reply.size(), "a reply fits its buffer");

    device.Play(data, size);
    const auto body = QueryDvr(device.User(), kAnyCommand);
    fuzz::Check(!body || body->size() < size, "a reply holds only bytes that came");

    device.Play(data, size);
    SendFileCommandToDvr(device.User(), kFileCommand, reply);
    return 0;
}
