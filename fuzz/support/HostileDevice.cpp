#include "support/HostileDevice.h"

#include <quorvex/login.h>
#include <quorvex/sdk.h>

#include <cstdio>
#include <cstdlib>

namespace quorvex::fuzz {

HostileDevice& HostileDevice::Get() {
    static HostileDevice& instance = *new HostileDevice;
    return instance;
}

HostileDevice::HostileDevice()
    : m_rawServer([this](sim::Connection& link) {
          if (!link.ReadSome().empty()) Answer(link);
      }) {
    StartLibrary();
    m_device.StopLogging();
    m_user = ZAFO_DVR_Login_V30(m_device.Address(), Port(), sim::kUser, sim::kPassword, nullptr);
    Check(m_user != ZAFO_INVALID_HANDLE, "the first login succeeds");
    m_device.Intercept([this](const sim::Request&, sim::Connection& link) { Answer(link); });
}

void HostileDevice::Answer(sim::Connection& link) {
    link.Send(NextPiece());
    link.FinishSending();
    link.WaitForClose(sim::kForever);
}

void HostileDevice::Play(const uint8_t* data, size_t size) {
    const std::lock_guard lock(m_mutex);
    m_script.assign(data, data + size);
}

sim::Wire HostileDevice::NextPiece() {
    constexpr std::string_view kSeparator = "<next>";
    const std::lock_guard lock(m_mutex);
    const sim::Wire piece = sim::Text(m_script.substr(0, m_script.find(kSeparator)));
    m_script.erase(0, piece.size() + kSeparator.size());
    return piece;
}

void StartLibrary() {
    Check(ZAFO_DVR_Init(), "the library starts");
    std::atexit([] { ZAFO_DVR_Cleanup(); });
}

void Check(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace quorvex::fuzz
