#include "base/protocol/rtsp/RtspProtocolInstance.h"

#include <cinttypes>

#include "base/baseengine/MemPool.h"
#include "base/companion/CompanionClient.h"
#include "base/companion/FunctionTable.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/DeviceStatus.h"
#include "base/protocol/rtsp/RtspReceiver.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/crypto/Base64.h"
#include "jorm/crypto/Wipe.h"

namespace quorvex {
namespace {

constexpr size_t kLinksPerChunk = 16;
constexpr size_t kMaxLinks = 512;
constexpr size_t kMaxCredentialsSize = 256;
constexpr char kClientName[] = "Quennet-1.00.00.081112";

using Receivers = CallbackTable<std::shared_ptr<RtspReceiver>>;

int32_t ZAFO_CALL MessageRelay(int32_t session, int32_t message, const char* data, void*, void*, void*) {
    int32_t answer = -1;
    Receivers::Instance().Visit(session,
                                [&](auto& receiver) { answer = receiver->OnMessage(message, data); });
    return answer;
}

int32_t ZAFO_CALL DataRelay(int32_t session, void*, void*, const uint8_t* data, uint32_t size) {
    int32_t answer = -1;
    Receivers::Instance().Visit(session, [&](auto& receiver) {
        answer = 0;
        receiver->OnData(BytesAt(data, size));
    });
    return answer;
}

TransportMode ModeOf(LinkType type) {
    switch (type) {
    case LinkType::RtspPrivateTcp: return TransportMode::PrivateTcp;
    case LinkType::RtspMulticast: return TransportMode::Multicast;
    case LinkType::RtspTcp: return TransportMode::Tcp;
    case LinkType::RtspHttp: return TransportMode::Http;
    default: return TransportMode::Udp;
    }
}

// Owns a session of the library.
class TransportSession {
public:
    TransportSession(CTransUnitMgr library, int32_t handle, TransportMode mode)
        : m_library(std::move(library)),
          m_handle(handle),
          m_mode(mode),
          m_receiver(std::make_shared<RtspReceiver>(handle, mode)) {
        Receivers::Instance().Put(m_handle, m_receiver);
    }

    ~TransportSession() {
        m_receiver->Stop();
        StopLibrarySession();
        DropCallbacks();
        m_library.DestroySession(m_handle);
    }

    RtspReceiver& Receiver() { return *m_receiver; }
    void DropCallbacks() const { Receivers::Instance().Remove(m_handle); }

    bool Start(const std::string& url, const std::string& credentials) {
        const uintptr_t self = AddressOf(m_receiver.get());
        LogInfo("[%d]rtsp this[%" PRIxPTR "] start in", m_handle, self);
        if (m_library.Start(m_handle, url.c_str(), kClientName, m_mode, credentials.c_str()) != 0) {
            const uint32_t error = m_library.Cordane_GetLastError();
            LogError("[%d]rtsp this[%" PRIxPTR "] start out err[%d]", m_handle, self, error);
            return Fail(error);
        }
        LogDebug("[%d]rtsp this[%" PRIxPTR "] start out", m_handle, self);
        return true;
    }

    void StopLibrarySession() {
        if (m_stopped.exchange(true)) return;
        const int32_t result = m_library.Stop(m_handle);
        LogInfo("[%d] Rtsp stop session return %d", m_handle, result);
    }

private:
    const CTransUnitMgr m_library;
    const int32_t m_handle;
    const TransportMode m_mode;
    const std::shared_ptr<RtspReceiver> m_receiver;
    std::atomic<bool> m_stopped = false;
};

class IRtspProtocolInstance final : public ICommandInterface {
public:
    ~IRtspProtocolInstance() override { CloseConnection(); }

    bool OpenConnection(const LINK_PARAM& param) override {
        auto library = CTransUnitMgr::LoadTransUnitLib();
        if (!library) return Failure();
        const std::string address = JORM_GetAddrString(param.deviceAddress);
        const uint32_t port = JORM_GetAddrPort(param.deviceAddress);
        const int32_t handle = library->CreateSession(MessageRelay, DataRelay);
        if (handle < 0) {
            LogError("Create Rtsp Session to[%s:%u] failed", address.c_str(), port);
            CTransUnitMgr::UnloadTransUnitLib();
            return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
        }
        const auto session =
            ShareClient(std::make_shared<TransportSession>(std::move(*library), handle, ModeOf(param.type)));
        LogDebug("[%d]rtsp this[%" PRIxPTR "] CreateSession to[%s:%u] success", handle,
                 AddressOf(&session->Receiver()), address.c_str(), port);

        const std::lock_guard lock(m_mutex);
        if (m_stopped) return Fail(ZAFO_ERR_SOCKET_CLOSED);
        m_session = session;
        m_cancel = param.cancel;
        return true;
    }

    bool SendCommandWithRecv(uint32_t, Bytes url, RECV_BUF& reply) override {
        reply.ClearResult();
        const auto header = StartSession(url, reply);
        if (!header) {
            reply.status = LastError();
            return Failure();
        }
        ZeroBytes(reply.buffer);
        reply.length = CopyBytes(reply.buffer, *header);
        reply.status = kStatusOk;
        return true;
    }

    bool SetRecvDataCallBack(DATA_CALLBACK callback, VIEWS_END_CALLBACK viewsEnd) override {
        const auto session = Session();
        if (!session) return Fail(ZAFO_ERR_CALL_ORDER);
        if (viewsEnd) {
            // The companion library's bytes last only for its call.
            callback = [callback = std::move(callback), viewsEnd = std::move(viewsEnd)](Bytes data,
                                                                                        uint32_t error) {
                const bool more = callback(data, error);
                viewsEnd();
                return more;
            };
        }
        session->Receiver().SetCallback(std::move(callback));
        return true;
    }

    void CallBackContrl(bool resume) override {
        const auto session = Session();
        if (!session) return;
        PauseGate& gate = session->Receiver().Gate();
        resume ? gate.Resume() : gate.Pause();
    }

    void EnableCallBack(bool enable) override {
        if (const auto session = Session()) session->Receiver().Enable(enable);
    }

    void StopLinkInConnection() override {
        const auto session = StopDelivery();
        // The library waits for its threads, so on one of them this is left to the close.
        if (session && !IsInCompanionCallback()) session->StopLibrarySession();
    }

    void CloseConnection() override {
        auto session = StopDelivery();
        if (!session) return;
        {
            const std::lock_guard lock(m_mutex);
            m_session = nullptr;
        }
        if (!session->Receiver().Gate().WaitIdle()) {
            // The running delivery is, or waits for, this very thread.
            ReleaseElsewhere(std::move(session));
        } else if (!IsInCompanionCallback()) {
            // Interrupts a start on another thread, which keeps the session until it returns.
            session->StopLibrarySession();
        }
    }

private:
    std::shared_ptr<TransportSession> Session() {
        const std::lock_guard lock(m_mutex);
        return m_session;
    }

    std::shared_ptr<TransportSession> StopDelivery() {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        if (m_session) m_session->Receiver().Stop();
        return m_session;
    }

    std::optional<RtspReceiver::StreamHeader> StartSession(Bytes url, const RECV_BUF& reply) {
        const auto session = Session();
        if (!session || session->Receiver().Gate().IsClosed()) return Fail(ZAFO_ERR_SOCKET_CLOSED);
        if (url.empty() || reply.buffer.size() < sizeof(RtspReceiver::StreamHeader))
            return Fail(ZAFO_ERR_PARAMETER);

        const std::string_view credentials = TextOf(reply.buffer).substr(0, kMaxCredentialsSize);
        std::string encoded = Base64EncodeLine(BytesOfText(credentials));
        const WipeOnExit wipe(MutableBytesAt(encoded.data(), encoded.size()));
        if (!session->Start(std::string(TextOf(url)), encoded)) return Failure();
        return session->Receiver().WaitForHeader(
            reply.timeoutMs ? reply.timeoutMs : GetGlobalCtrl().GetRecvTimeOut(), m_cancel);
    }

    std::mutex m_mutex;
    std::shared_ptr<TransportSession> m_session;
    const Event* m_cancel = nullptr;
    bool m_stopped = false;
};

}  // namespace

LINK_HANDLE CreateRtspProtocolInstance() {
    static auto* pool = new MemPool(sizeof(IRtspProtocolInstance), kLinksPerChunk, kMaxLinks);
    if (auto link = pool->MakeShared<IRtspProtocolInstance>()) return link;
    LogError("CreateInstance failed");
    return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
}

}  // namespace quorvex
