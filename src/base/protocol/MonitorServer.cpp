#include "base/protocol/MonitorServer.h"

#include <atomic>
#include <cassert>

#include "base/baseengine/CallbackGate.h"
#include "base/baseengine/Closers.h"
#include "base/baseengine/Exceptions.h"
#include "base/error/LastError.h"
#include "base/protocol/ListenBudget.h"
#include "base/protocol/ListenReader.h"
#include "base/protocol/PushHeader.h"
#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Event.h"
#include "jorm/FlexPool.h"
#include "jorm/SocketOptions.h"
#include "jorm/StackSize.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {
namespace {

constexpr int kMaxServers = 20;
constexpr int kBacklog = 0x7FFFFFF;
constexpr uint32_t kWorkerIdleMs = 60000;
constexpr uint32_t kRetryMs = 1;
constexpr uint32_t kAddressProbe = 0x111420;
constexpr size_t kMaxProbeSize = 1024;
constexpr size_t kProbeAnswerSize = 48;

std::atomic<int> g_serverCount = 0;

// What the workers use. They keep it alive, since one of them may be what ends the server.
struct Reception {
    const ListenCallback callback;
    const MonitorOptions options;
    Event stop;
    CallbackGate gate;
    std::atomic<size_t> waiting = 0;
};

void TCPServerMessProc(Reception& reception, ListenMessage message) {
    ListenReader reader(message.socket, reception.stop, reception.options.bigEndianLength);
    if (reader.Read()) {
        message.data = reader.Message();
        message.isPush = reader.IsPush();
    } else {
        message.error = reception.stop.IsSet() ? 0 : LastError();
        // Only a failed connection is closed by reset, which would discard a reply that has yet to leave.
        JORM_LingerOn(message.socket, 0);
    }
    SetLastError(message.error);
    reception.gate.Run([&] { reception.callback(message); });
}

bool IsAddressProbe(Bytes datagram) {
    return datagram.size() >= PUSH_HEADER::kSize && StartsWithPushMagic(datagram) &&
           ByteReader(datagram).At(8).U32() == kAddressProbe;
}

Buffer AnswerToProbe(Bytes probe, const JORM_ADDR_T& sender) {
    const uint32_t networkOrderIPv4 = JORM_GetAddr4(sender).value_or(0);
    ByteWriter answer;
    answer.Append(probe.first(PUSH_HEADER::kSize)).Append(BytesOf(networkOrderIPv4));
    answer.Append(JORM_GetAddr6(sender).value_or(IPv6Bytes{})).U16(JORM_GetAddrPort(sender));
    return answer.PadTo(kProbeAnswerSize).Take();
}

}  // namespace

class MonitorServer {
public:
    MonitorServer(ListenCallback callback, MonitorOptions options)
        : m_reception(new Reception{std::move(callback), options}),
          m_pool(std::make_shared<FlexPool>(options.maxWorkers, kWorkerIdleMs,
                                            StackOf(ThreadKind::ListenWorker))) {}

    ~MonitorServer() {
        RunGuarded([this] { Stop(); });
        --g_serverCount;
    }

    bool Start(const JORM_ADDR_T& address) {
        if (m_ordinal > kMaxServers) {
            LogError("StartMonitorServer alloc MonitorServer failed");
            return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
        }
        if (Bind(address) && (IsTcp() ? StartTcp() : StartUdp())) return true;
        LogError("StartMonitorServer failed");
        return false;
    }

    void Stop() {
        if (m_stopped.exchange(true)) return;
        if (m_thread.Joinable()) LogInfo("Listen stop notice thread to exit");
        m_reception->stop.Set();
        // The listener hands connections and datagrams to the workers and never waits, so no join of it
        // closes a ring.
        [[maybe_unused]] const bool joined = m_thread.Join();
        assert(joined);
        m_socket.Close();
        StopWorkers();
    }

private:
    void StopWorkers() {
        if (CanJoinThreads() && m_pool->Stop()) return;
        // One of the workers may be this thread, or be waiting for it.
        m_reception->gate.Close();
        m_reception->gate.Drain();
        JoinLater([pool = std::move(m_pool)] { return pool->Stop(); });
    }

    bool IsTcp() const { return m_reception->options.protocol == ListenProtocol::Tcp; }

    bool Bind(const JORM_ADDR_T& address) {
        const int family = JORM_GetAddrFamily(address);
        m_socket = IsTcp() ? Socket::Tcp(family) : Socket::Udp(family);
        if (!m_socket) {
            LogError("JORM_CreateSocket failed, [syserr: %d]", JORM_GetLastError());
            return Fail(ZAFO_ERR_CREATE_SOCKET);
        }
        JORM_SetReuseAddr(m_socket, true);
        // What a wait reported can be gone again by the time it is fetched.
        JORM_SetNonBlock(m_socket, true);
        if (JORM_Bind(m_socket, address)) return true;
        LogError("JORM_Bind[%d] failed[syserr: %d]", LogId(m_socket), JORM_GetLastError());
        return Fail(ZAFO_ERR_BIND);
    }

    bool StartTcp() {
        if (!JORM_Listen(m_socket, kBacklog)) {
            LogError("Listen[%d] failed[syserr: %d]", LogId(m_socket), JORM_GetLastError());
            return Fail(ZAFO_ERR_LISTEN);
        }
        if (m_thread.Start([this] { ListenProc(); }, StackOf(ThreadKind::Listener))) return true;
        LogError("Create Listen[%d]Proc Thread failed[syserr: %d]", LogId(m_socket), JORM_GetLastError());
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }

    bool StartUdp() {
        if (m_thread.Start([this] { UDPServerMessProc(); }, StackOf(ThreadKind::DatagramListener)))
            return true;
        LogError("Create UDPServerMessProc Thread failed[syserr: %d]", JORM_GetLastError());
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }

    void ListenProc() {
        LogInfo("Listen Proc get Addr[%p]", static_cast<void*>(this));
        const Event& stop = m_reception->stop;
        while (!stop.IsSet()) {
            // Accepting fails at once, again and again, while the process is out of descriptors.
            if (!HasRoom() || !Accept()) stop.Wait(kRetryMs);
        }
    }

    // Connections that wait wait in the system's queue, which costs the process no descriptor.
    bool HasRoom() const {
        const size_t waiting = m_reception->waiting;
        if (waiting < m_reception->options.maxWaiting && UnreadConnection::HasRoom()) return true;
        LogError("private listen max messinfo number, mess number = %zu",
                 std::max(waiting, UnreadConnection::Count()));
        PostException(ZAFO_EXCEPTION_LISTEN_BACKLOG, ZAFO_INVALID_HANDLE, ZAFO_INVALID_HANDLE);
        return false;
    }

    bool Accept() {
        ListenMessage message{};
        message.socket = JORM_Accept(m_socket, &message.peer, kWaitForever, &m_reception->stop);
        if (!message.socket) return false;
        ++m_reception->waiting;
        if (!Queue(std::move(message))) {
            --m_reception->waiting;
            PostException(ZAFO_EXCEPTION_LISTEN_MESSAGE_LOST, ZAFO_INVALID_HANDLE, ZAFO_INVALID_HANDLE);
        }
        return true;
    }

    bool Queue(ListenMessage message) try {
        auto unread = std::make_shared<UnreadConnection>();
        const bool posted = m_pool->Post([reception = m_reception,
                                          queued = std::make_shared<ListenMessage>(std::move(message)),
                                          unread = std::move(unread)]() mutable {
            --reception->waiting;
            TCPServerMessProc(*reception, std::move(*queued));
            unread.reset();
        });
        if (!posted)
            LogError("Listen Proc JORM_ThreadPoolFlex_Work failed,system error is[%d]", JORM_GetLastError());
        return posted;
    } catch (const std::bad_alloc&) {
        LogError("private listen alloc messinfo failed");
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }

    void UDPServerMessProc() {
        const Event& stop = m_reception->stop;
        while (!stop.IsSet()) {
            if (WaitForSocket(m_socket, SocketReady::Readable, kWaitForever, &stop) == WaitResult::Ready) {
                AnswerDatagram();
            } else {
                stop.Wait(kRetryMs);
            }
        }
    }

    void AnswerDatagram() {
        uint8_t buffer[kMaxProbeSize + 1];  // one more, to tell a longer datagram from one that fits
        JORM_ADDR_T sender{};
        const int size = JORM_RecvFrom(m_socket, buffer, &sender);
        if (size < 0 || size > static_cast<int>(kMaxProbeSize)) return;
        const Bytes datagram = Bytes(buffer).first(size);
        if (IsAddressProbe(datagram)) JORM_SendTo(m_socket, AnswerToProbe(datagram, sender), sender);
    }

    const std::shared_ptr<Reception> m_reception;
    std::shared_ptr<FlexPool> m_pool;
    Socket m_socket;
    Thread m_thread;
    std::atomic<bool> m_stopped = false;
    const int m_ordinal = ++g_serverCount;
};

MonitorHandle StartMonitorServer(const JORM_ADDR_T& address, ListenCallback callback,
                                 MonitorOptions options) {
    auto server = std::make_shared<MonitorServer>(std::move(callback), options);
    if (!server->Start(address)) return Failure();
    return server;
}

bool StopMonitorServer(MonitorHandle& server) {
    if (!server) return Fail(ZAFO_ERR_PARAMETER);
    std::exchange(server, nullptr)->Stop();
    return true;
}

}  // namespace quorvex
