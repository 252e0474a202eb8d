// The input as what devices send to a listening server for alarms: each piece between "<next>" on a
// connection of its own, all at once, delivered as they say (Delivery). A <stop> stops the server there; it
// starts again for the next input.
#include <quorvex/callbacks.h>
#include <quorvex/listen.h>

#include <atomic>
#include <thread>

#include "jorm/bytes/Bytes.h"
#include "sim/device/Connection.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr size_t kMostConnections = 3;
// The longest message that the server takes, and then some.
constexpr size_t kLongestMessage = 6 * 1024 * 1024 + 64;
// A link that the server keeps for a push message is closed from here after that long.
constexpr sim::Duration kKeptLink(50);

std::atomic<bool> listening = false;

void ZAFO_CALL Receive(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void* buffer, uint32_t length, void*) {
    fuzz::Check(listening, "no message comes after the server stopped");
    fuzz::Check(length <= kLongestMessage, "a message is no longer than a frame");
    const Buffer copy(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + length);
}

class Listener {
public:
    Listener() : m_port(sim::FreePort()) { Start(); }

    uint16_t Port() const { return m_port; }

    void Start() {
        if (m_handle != ZAFO_INVALID_HANDLE) return;
        listening = true;
        m_handle = ZAFO_DVR_StartListen_V30(sim::kLoopback, m_port, Receive, nullptr);
        fuzz::Check(m_handle != ZAFO_INVALID_HANDLE, "the listening server starts");
    }

    // From any connection's thread; the first stop counts.
    void Stop() {
        const int32_t handle = m_handle.exchange(ZAFO_INVALID_HANDLE);
        if (handle == ZAFO_INVALID_HANDLE) return;
        fuzz::Check(ZAFO_DVR_StopListen_V30(handle), "the listening server stops");
        listening = false;
    }

private:
    const uint16_t m_port;
    std::atomic<int32_t> m_handle = ZAFO_INVALID_HANDLE;
};

std::vector<std::string_view> Pieces(std::string_view input) {
    constexpr std::string_view kSeparator = "<next>";
    std::vector<std::string_view> pieces;
    while (pieces.size() < kMostConnections) {
        const size_t end = input.find(kSeparator);
        pieces.push_back(input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + kSeparator.size());
    }
    return pieces;
}

void Deliver(Listener& listener, std::string_view piece) {
    const fuzz::Delivery delivery(piece);
    std::optional<sim::Connection> link;
    try {
        link.emplace(sim::Socket::Connect({sim::kLoopback, listener.Port()}));
    } catch (const std::exception&) {
        return;  // the server stopped for another connection
    }
    if (delivery.Perform(*link, [&] { listener.Stop(); }) != fuzz::Delivery::Ending::Open) return;
    link->FinishSending();
    link->WaitForClose(kKeptLink);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::HostileDevice::Get();  // starts the library
    static Listener listener;
    listener.Start();
    std::vector<std::thread> connections;
    for (const std::string_view piece : Pieces(std::string_view(reinterpret_cast<const char*>(data), size)))
        connections.emplace_back([piece] { Deliver(listener, piece); });
    for (std::thread& connection : connections)
        connection.join();
    return 0;
}
