#include "support/HostileDevice.h"

#include <quorvex/login.h>
#include <quorvex/sdk.h>

#include <algorithm>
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
    const Piece piece = NextPiece();
    const Delivery delivery(piece.script);
    const Delivery::Ending ending = delivery.Perform(link, [&] { PassStop(piece.generation); });
    if (ending != Delivery::Ending::Open) return;
    link.FinishSending();
    link.WaitForClose(sim::kForever);
}

void HostileDevice::Play(const uint8_t* data, size_t size) {
    const std::lock_guard lock(m_mutex);
    m_script.assign(data, data + size);
    ++m_generation;
    m_stopsAhead = 0;
    m_stopsReached = 0;
}

HostileDevice::Piece HostileDevice::NextPiece() {
    constexpr std::string_view kSeparator = "<next>";
    const std::lock_guard lock(m_mutex);
    Piece piece{m_script.substr(0, m_script.find(kSeparator)), m_generation};
    m_script.erase(0, piece.script.size() + kSeparator.size());
    m_stopsAhead += Delivery(piece.script).Stops();
    return piece;
}

void HostileDevice::PassStop(uint64_t generation) {
    {
        const std::lock_guard lock(m_mutex);
        if (generation != m_generation) return;
        --m_stopsAhead;
        ++m_stopsReached;
    }
    m_stopChanged.notify_all();
}

bool HostileDevice::AwaitStop(const std::function<bool()>& mayStillCome) {
    std::unique_lock lock(m_mutex);
    m_stopChanged.wait(
        lock, [&] { return m_stopsReached > 0 || (m_stopsAhead == 0 && !(mayStillCome && mayStillCome())); });
    if (m_stopsReached == 0) return false;
    --m_stopsReached;
    return true;
}

bool HostileDevice::TakeStop() {
    const std::lock_guard lock(m_mutex);
    if (m_stopsReached == 0) return false;
    --m_stopsReached;
    return true;
}

void HostileDevice::Wake() {
    { const std::lock_guard lock(m_mutex); }
    m_stopChanged.notify_all();
}

bool TakeWord(std::span<const uint8_t>& input, std::string_view word) {
    if (input.size() < word.size() || !std::equal(word.begin(), word.end(), input.begin())) return false;
    input = input.subspan(word.size());
    return true;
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
