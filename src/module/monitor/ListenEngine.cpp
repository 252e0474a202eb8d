#include "module/monitor/ListenEngine.h"

#include "base/error/LastError.h"
#include "base/globalcontrol/Lifecycle.h"
#include "base/globalcontrol/LocalAddresses.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

const ServiceRegistration kRegistration(Service::Listening, {.stop = [] { GetListenEngine().StopAll(); }});

std::string AddressOrAny(const char* address) {
    return address ? address : "0.0.0.0";
}

}  // namespace

bool CListenEngine::StartListen(const char* address, uint16_t port) {
    const ListenParam param{.address = AddressOrAny(address), .port = port};
    const std::lock_guard lock(m_lock);
    if (!CheckInit()) return Failure();
    if (m_servers[kOldFormSlot]) return Fail(ZAFO_ERR_CALL_ORDER);
    return CheckListenAddress(param) && StartSlot(kOldFormSlot, param);
}

bool CListenEngine::StopListen() {
    return StopSlot(kOldFormSlot);
}

std::optional<int32_t> CListenEngine::StartListen_V30(const char* address, uint16_t port,
                                                      ZAFO_MESSAGE_CALLBACK callback, void* user) {
    return StartInTable({.address = AddressOrAny(address), .port = port, .callback = callback, .user = user});
}

std::optional<int32_t> CListenEngine::StartServer(const char* address, uint16_t port, uint8_t mode) {
    if (mode != ZAFO_SERVER_TCP && mode != ZAFO_SERVER_UDP) return Fail(ZAFO_ERR_PARAMETER);
    const MonitorOptions options{
        .protocol = mode == ZAFO_SERVER_UDP ? ListenProtocol::Udp : ListenProtocol::Tcp,
        .bigEndianLength = true};
    const auto handle = StartInTable({.address = AddressOrAny(address), .port = port, .options = options});
    if (handle) GetLocalAddresses().GetLocalIP();
    return handle;
}

bool CListenEngine::StopListen_V30(int32_t handle) {
    if (handle >= 0 && static_cast<size_t>(handle) < kMaxListeningServers)
        return StopSlot(static_cast<size_t>(handle));
    return Fail(GetListenCounter() == 0 ? ZAFO_ERR_CALL_ORDER : ZAFO_ERR_PARAMETER);
}

// After the count went to 0, so that the starts, which check it under the same lock, leave nothing behind.
void CListenEngine::StopAll() {
    const LastErrorKeeper keeper;
    for (size_t slot = 0; slot < m_servers.size(); ++slot) {
        StopSlot(slot);
    }
}

std::optional<int32_t> CListenEngine::StartInTable(const ListenParam& param) {
    const std::lock_guard lock(m_lock);
    if (!CheckInit()) return Failure();
    if (!CheckListenAddress(param)) return Failure();
    for (size_t probe = 0; probe < kMaxListeningServers; ++probe) {
        const size_t slot = (m_nextSlot + probe) % kMaxListeningServers;
        if (m_servers[slot]) continue;
        m_nextSlot = slot + 1;
        if (!StartSlot(slot, param)) return Failure();
        LogInfo("Listening on %s port %d", param.address.c_str(), param.port);
        return static_cast<int32_t>(slot);
    }
    return Fail(ZAFO_ERR_TOO_MANY_SESSIONS);
}

bool CListenEngine::StopSlot(size_t slot) {
    std::unique_lock lock(m_lock);
    const Server server = std::move(m_servers[slot]);
    lock.unlock();
    if (!server) return Fail(ZAFO_ERR_CALL_ORDER);
    server->StopListenServer();
    return true;
}

bool CListenEngine::CheckListenAddress(const ListenParam& param) const {
    for (const Server& server : m_servers) {
        if (server && server->IsSameListenAddress(param)) return Fail(ZAFO_ERR_PARAMETER);
    }
    return true;
}

bool CListenEngine::StartSlot(size_t slot, const ListenParam& param) {
    const auto server = std::make_shared<CListenSession>(param);
    if (!server->StartListenServer()) return Failure();
    m_servers[slot] = server;
    return true;
}

CListenEngine& GetListenEngine() {
    static auto& engine = *new CListenEngine;
    return engine;
}

}  // namespace quorvex
