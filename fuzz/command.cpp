// The replies to a command in each of its forms, with the re-logins that they can cause. "<query>" or
// "<file>" in front picks a form other than the simple one.
#include "base/session/CommandRunner.h"
#include "base/usercontrol/Device.h"
#include "support/HostileDevice.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr uint32_t kAnyCommand = 0x20100;
    constexpr DeviceCommand kFileCommand{0x20A01, {.fileVerdictWaitMs = kConfigFileVerdictWaitMs}};
    auto& device = fuzz::HostileDevice::Get();
    std::span input(data, size);
    Buffer reply(64);
    const bool query = fuzz::TakeWord(input, "<query>");
    const bool file = !query && fuzz::TakeWord(input, "<file>");
    device.Play(input.data(), input.size());
    const std::optional<Device> login = Device::Find(device.User());
    fuzz::Check(login.has_value(), "each input starts logged in");
    if (query) {
        const auto body = QueryDvr(*login, kAnyCommand);
        fuzz::Check(!body || body->size() < input.size(), "a reply holds only bytes that came");
    } else if (file) {
        SendFileCommandToDvr(*login, kFileCommand, reply);
    } else {
        const auto length = SimpleCommandToDvr(*login, kAnyCommand, {}, reply);
        fuzz::Check(length.value_or(0) <= reply.size(), "a reply fits its buffer");
    }
    return 0;
}
