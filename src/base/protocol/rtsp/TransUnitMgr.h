// The stream transport library, which does the RTSP and RTP work.
#pragma once

#include <array>
#include <optional>

#include "base/companion/FunctionTable.h"

namespace quorvex {

enum class TransportMode : int32_t { Tcp = 0, PrivateTcp = 1, Udp = 2, Multicast = 3, Http = 4 };

struct TransportLibTable;

// A hold on the library. Each operation returns the library's result, or -1 when it lacks the function.
class CTransUnitMgr {
public:
    // Session, message, its data and three words of no use here.
    using MessageCallback =
        FunctionTable::Function<int32_t, int32_t, int32_t, const char*, void*, void*, void*>;
    // Session, two words of no use here, data and size.
    using DataCallback = FunctionTable::Function<int32_t, int32_t, void*, void*, const uint8_t*, uint32_t>;

    // Once loaded, the library stays until UnloadTransUnitLib has been called and the last hold is gone.
    static std::optional<CTransUnitMgr> LoadTransUnitLib();
    static void UnloadTransUnitLib();

    // An IPv4 address as text, or an IPv6 address. A library that is not loaded learns both when it is.
    static void SetLocalIP(const std::array<uint8_t, 16>& address, int family);

    int32_t CreateSession(MessageCallback onMessage, DataCallback onData) const;
    int32_t DestroySession(int32_t session) const;
    int32_t Start(int32_t session, const char* url, const char* clientName, TransportMode mode,
                  const char* credentials) const;
    int32_t Stop(int32_t session) const;
    // The calling thread's, as one of this library's errors.
    uint32_t Cordane_GetLastError() const;

    int32_t Pause(int32_t session) const;
    int32_t Resume(int32_t session) const;
    int32_t SetTcpPortRange(uint32_t low, uint32_t high) const;
    int32_t SetUdpPortRange(uint32_t low, uint32_t high) const;
    int32_t ResetDataCallback(int32_t session, DataCallback onData) const;
    // The library gives these words their meaning.
    int32_t SetUDPReTrans(int32_t session, int32_t word) const;
    int32_t ChangeRate(int32_t session, uint32_t word) const;
    int32_t RandomPlay(int32_t session, uintptr_t first, uintptr_t second) const;
    int32_t PrivateTrans(int32_t session, const std::array<uintptr_t, 5>& words) const;

private:
    explicit CTransUnitMgr(CompanionHold<TransportLibTable> library) : m_library(std::move(library)) {}

    CompanionHold<TransportLibTable> m_library;
};

}  // namespace quorvex
