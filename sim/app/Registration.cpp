#include "sim/app/Registration.h"

#include <cstdio>

#include "sim/app/Alarm.h"
#include "sim/device/RegistrationOffer.h"

namespace quorvex::sim {
namespace {

constexpr uint32_t kRegister = 0x10000;
constexpr uint32_t kNotice = 0x10200;
constexpr uint32_t kArm = 0x111020;
// From this version on, a registered device is armed by kArm.
constexpr uint32_t kRegisteringVersion = 0x0300209C;
constexpr size_t kAnswerHeaderSize = 20;
constexpr size_t kBodyLengthAt = 16;
constexpr size_t kStatusAt = 6;
constexpr size_t kAlarmPortAt = 24;
constexpr auto kHeartbeat = std::chrono::seconds(5);

struct ServerAnswer {
    uint8_t status = 0;
    Wire body;
};

std::optional<ServerAnswer> ReadAnswer(Connection& link) {
    const Wire header = link.Read(kAnswerHeaderSize);
    if (header.size() < kAnswerHeaderSize) return std::nullopt;
    return ServerAnswer{header.U8At(kStatusAt), link.Read(header.U32At(kBodyLengthAt))};
}

}  // namespace

Registration::Registration(Device& device, uint16_t serverPort) : m_device(device), m_serverPort(serverPort) {
    m_device.On(kArm, [this](const Request& request, Connection& link) { OpenAlarmLink(request, link); });
}

Wire Registration::Offer() const {
    const Identity identity = m_device.GetIdentity();
    return OfferOf({.deviceId = identity.user,
                    .password = identity.password,
                    .serial = identity.serial,
                    .address = 0x7F000001,  // 127.0.0.1
                    .version = kRegisteringVersion});
}

bool Registration::Run() {
    Connection& link = m_device.Dial(m_serverPort);
    if (!link.Send(PushFrame({.command = kRegister}, Offer()))) return false;
    const std::optional<ServerAnswer> answer = ReadAnswer(link);
    if (!answer || answer->status != kStatusOk || answer->body.size() < 8) return false;
    m_user = answer->body.U32At(4);
    std::printf("registered as user %u\n", m_user.load());
    std::fflush(stdout);
    m_device.Serve(link);
    for (uint32_t sequence = 1; link.Stall(kHeartbeat); ++sequence) {
        if (!link.Send(PushFrame({.command = kNotice, .sequence = sequence}))) break;
    }
    // Also ends the session links, so that their threads can be joined.
    m_device.Stop();
    return true;
}

// The server names the port to dial in the request; the link begins with the registered user.
void Registration::OpenAlarmLink(const Request& request, Connection& registration) {
    registration.Reply();
    if (request.body.size() < kAlarmPortAt + 2) return;
    const uint16_t port = request.body.U16At(kAlarmPortAt);
    const std::lock_guard lock(m_mutex);
    m_sessions.emplace_back([this, port] {
        Connection& link = m_device.Dial(port);
        if (!link.Send(PushFrame({.command = kArm}, Words({m_user.load()})))) return;
        const std::optional<ServerAnswer> answer = ReadAnswer(link);
        if (answer && answer->status == kStatusOk) RaiseAlarms(link);
    });
}

}  // namespace quorvex::sim
