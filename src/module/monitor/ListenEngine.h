// The listening servers: a table of those with a handle, and the one of the oldest call form.
#pragma once

#include <quorvex/listen.h>

#include <array>

#include "base/baseengine/ModuleRegistry.h"
#include "module/monitor/ListenSession.h"

namespace quorvex {

// A null address stands for every IPv4 address.
class CListenEngine {
public:
    bool StartListen(const char* address, uint16_t port);
    bool StopListen();

    std::optional<int32_t> StartListen_V30(const char* address, uint16_t port, ZAFO_MESSAGE_CALLBACK callback,
                                           void* user);
    std::optional<int32_t> StartServer(const char* address, uint16_t port, uint8_t mode);
    bool StopListen_V30(int32_t handle);

    void StopAll();

private:
    using Server = std::shared_ptr<CListenSession>;

    // The table's slots come first.
    static constexpr size_t kOldFormSlot = kMaxListeningServers;

    std::optional<int32_t> StartInTable(const ListenParam& param);
    bool StopSlot(size_t slot);
    // These two are called under the lock.
    bool CheckListenAddress(const ListenParam& param) const;
    bool StartSlot(size_t slot, const ListenParam& param);

    std::mutex m_lock;
    std::array<Server, kMaxListeningServers + 1> m_servers;
    size_t m_nextSlot = 0;
};

CListenEngine& GetListenEngine();

}  // namespace quorvex
