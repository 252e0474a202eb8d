#include "support/HostileDevice.h"

#include <quorvex/listen.h>
#include <quorvex/login.h>
#include <quorvex/push.h>
#include <quorvex/sdk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/globalcontrol/LocalAddresses.h"
#include "base/usercontrol/Device.h"
#include "jorm/Period.h"

namespace quorvex::fuzz {

namespace {

// How long the connections of an input may take to close after it, so that nothing of it meets the next one.
constexpr std::chrono::seconds kSettling(2);
constexpr uint32_t kPeriodSpeed = 5;
// How often the library asks a logged-in device whether it is still there. A new login starts that clock
// again, and an input must never meet the ask: it would take one of the input's pieces, at a time that no
// input chooses. So the user is renewed well before it is due.
constexpr std::chrono::seconds kKeepAlivePeriod(120);

}  // namespace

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
    LogIn();
}

void HostileDevice::Settle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, kSettling, [&] { return m_progress.open == 0; });
}

void HostileDevice::LogIn() {
    // The device's own login, not the input's.
    m_device.Intercept(nullptr);
    m_user = ZAFO_DVR_Login_V30(m_device.Address(), Port(), sim::kUser, sim::kPassword, nullptr);
    m_loggedIn = std::chrono::steady_clock::now();
    Check(m_user != ZAFO_INVALID_HANDLE, "the device's own login succeeds");
    m_device.Intercept([this](const sim::Request& request, sim::Connection& link) {
        if (request.command == sim::kLogin || request.command == sim::kEncipheredLogin) m_loginTouched = true;
        Answer(link);
    });
}

void HostileDevice::Answer(sim::Connection& link) {
    const Piece piece = NextPiece();
    const Delivery delivery(piece.script);
    const Delivery::Ending ending =
        delivery.Perform(link, [&] { Count(piece.generation, &Progress::stops, 1); });
    if (ending == Delivery::Ending::Open && piece.epilogue) piece.epilogue(link, delivery.Bytes());
    Count(piece.generation, &Progress::sending, -1);
    if (ending == Delivery::Ending::Open) {
        link.FinishSending();
        link.WaitForClose(sim::kForever);
    }
    Count(piece.generation, &Progress::open, -1);
}

void HostileDevice::Play(const uint8_t* data, size_t size, Epilogue epilogue) {
    // The first input with bytes renews the user too: the empty one that the fuzzer runs first, where the
    // login was made, counts for no input, and a renewal should reach nothing that a replay can't.
    const bool first = size > 0 && !std::exchange(m_renewedOnce, true);
    const bool renew = first || m_loginTouched.exchange(false) || !Device::Find(m_user) || KeepAliveNear();
    if (renew) ZAFO_DVR_Logout_V30(m_user);
    Settle();
    if (renew) LogIn();
    // Else whether an input reads the adapters depends on how long ago an earlier one did.
    GetLocalAddresses().ForgetRefresh();
    const std::lock_guard lock(m_mutex);
    m_script.assign(data, data + size);
    m_epilogue = std::move(epilogue);
    ++m_generation;
    m_progress = {};
}

bool HostileDevice::KeepAliveNear() const {
    const std::chrono::milliseconds due(Period(kKeepAlivePeriod));
    return std::chrono::steady_clock::now() - m_loggedIn > due / 2;
}

void HostileDevice::Become(const sim::Identity& identity) {
    m_device.SetIdentity(identity);
    m_loginTouched = true;
}

HostileDevice::Piece HostileDevice::NextPiece() {
    constexpr std::string_view kSeparator = "<next>";
    const std::lock_guard lock(m_mutex);
    Piece piece{m_script.substr(0, m_script.find(kSeparator)), m_epilogue, m_generation};
    m_script.erase(0, piece.script.size() + kSeparator.size());
    ++m_progress.sending;
    ++m_progress.open;
    return piece;
}

void HostileDevice::Count(uint64_t generation, size_t Progress::*counter, int change) {
    {
        const std::lock_guard lock(m_mutex);
        if (generation != m_generation) return;
        m_progress.*counter += static_cast<size_t>(change);
    }
    m_changed.notify_all();
}

bool HostileDevice::AwaitStop(const std::function<bool(const Progress&)>& finished) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_progress.stops > 0 || finished(m_progress); });
    if (m_progress.stops == 0) return false;
    --m_progress.stops;
    return true;
}

bool HostileDevice::TakeStop() {
    const std::lock_guard lock(m_mutex);
    if (m_progress.stops == 0) return false;
    --m_progress.stops;
    return true;
}

void HostileDevice::Wake() {
    { const std::lock_guard lock(m_mutex); }
    m_changed.notify_all();
}

HostileDevice::Progress HostileDevice::Now() {
    const std::lock_guard lock(m_mutex);
    return m_progress;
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

namespace {

int32_t ZAFO_CALL AcceptDevice(int32_t, const ZAFO_DVR_PUSH_DEVICE_INFO*, ZAFO_DVR_PUSH_HEARTBEAT_PARAM*,
                               void*) {
    return 0;
}

}  // namespace

uint16_t ListeningPort() {
    static const uint16_t port = [] {
        HostileDevice::Get();
        const uint16_t free = sim::FreePort();
        ZAFO_DVR_SetRegisterCallBack(AcceptDevice, nullptr);
        Check(ZAFO_DVR_StartListen_V30(sim::kLoopback, free, nullptr, nullptr) != ZAFO_INVALID_HANDLE,
              "the listening server starts");
        return free;
    }();
    return port;
}

void Check(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

void SpeedUpPeriods() {
    static const FastPeriods fast(kPeriodSpeed);
}

}  // namespace quorvex::fuzz
