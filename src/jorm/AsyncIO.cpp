#include "jorm/AsyncIO.h"

#include <algorithm>
#include <list>
#include <map>
#include <new>

#include "jorm/CompletionPort.h"
#include "jorm/Debug.h"
#include "jorm/Event.h"
#include "jorm/StackSize.h"
#include "jorm/System.h"
#include "jorm/Thread.h"
#include "jorm/Time.h"

namespace quorvex {
namespace {

using os::IoOperation;
using Kind = IoOperation::Kind;

constexpr uint32_t kWorkerExitMs = 3000;
constexpr int kQuitAttempts = 100;
constexpr uint32_t kQuitRetryMs = 10;

// The operation is taken straight into its place: each move of one costs some thirty instructions. The
// callback is called where it lies, without a job around it.
void Serve(os::CompletionPort& port) {
    for (;;) {
        try {
            const IoOperation done = port.Wait();
            if (done.kind == Kind::Quit) return;
            if (done.kind == Kind::Accept && done.error != 0) {
                JORM_DebugPrint("JORM_AsyncIO_Accept: accept failed, error %u", done.error);
            }
            try {
                done.callback(done.error, done.bytes);
            } catch (...) {
                // Reported, or let through, as every guarded job's; only then is a job built.
                RunGuarded([] { throw; });
            }
        } catch (const std::bad_alloc&) {
            // Memory ran out while the port advanced others: the worker waits again rather than end.
            JORM_DebugPrint("JORM_AsyncIO: out of memory while completing an operation");
        }
    }
}

// A port and its workers. They share the port, so one that is left behind can still end by itself.
class Queue {
public:
    explicit Queue(std::shared_ptr<os::CompletionPort> port) : m_port(std::move(port)) {}

    ~Queue() {
        for (const Worker& worker : m_workers) {
            if (worker.thread.Joinable()) PostQuit();
        }
        uint32_t patience = kWorkerExitMs;
        for (Worker& worker : m_workers) {
            // One whose start failed never ran, and nothing will end it.
            if (!worker.thread.Joinable() || worker.thread.IsCurrent() || worker.ended->Wait(patience))
                continue;
            worker.thread.Detach();
            patience = 0;
        }
    }

    bool AddWorker() {
        Worker& worker = m_workers.emplace_back();
        const bool started = worker.thread.Start(
            [port = m_port, ended = worker.ended] {
                Serve(*port);
                ended->Set();
            },
            StackOf(ThreadKind::CompletionWorker));
        if (!started) m_workers.pop_back();
        return started;
    }

    const std::shared_ptr<os::CompletionPort>& Port() const { return m_port; }

private:
    struct Worker {
        std::shared_ptr<Event> ended = std::make_shared<Event>();
        Thread thread;
    };

    // A quit that could not be queued would leave its worker waiting for ever, so a lack of memory is
    // waited out for a while.
    void PostQuit() noexcept {
        for (int attempt = 0; attempt < kQuitAttempts; ++attempt) {
            try {
                if (m_port->Post({.kind = Kind::Quit})) return;
            } catch (const std::bad_alloc&) {
            }
            JORM_Sleep(kQuitRetryMs);
        }
    }

    std::shared_ptr<os::CompletionPort> m_port;
    std::list<Worker> m_workers;
};

class QueueRegistry {
public:
    static QueueRegistry& Instance() {
        static auto* const registry = new QueueRegistry;
        return *registry;
    }

    JORM_HANDLE Add(std::unique_ptr<Queue> queue) {
        const JORM_HANDLE handle = queue.get();
        const std::lock_guard lock(m_mutex);
        m_queues.emplace(handle, std::move(queue));
        return handle;
    }

    std::unique_ptr<Queue> Take(JORM_HANDLE handle) {
        const std::lock_guard lock(m_mutex);
        auto node = m_queues.extract(handle);
        return node ? std::move(node.mapped()) : nullptr;
    }

    std::shared_ptr<os::CompletionPort> PortOf(JORM_HANDLE handle) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_queues.find(handle);
        return found == m_queues.end() ? nullptr : found->second->Port();
    }

private:
    std::mutex m_mutex;
    std::map<JORM_HANDLE, std::unique_ptr<Queue>> m_queues;
};

bool Start(IoOperation operation, JORM_AsyncIOCallBack&& callback) {
    if (operation.handle == kInvalidSocket || !callback) return false;
    operation.callback = std::move(callback);
    return os::StartIo(std::move(operation));
}

}  // namespace

JORM_HANDLE JORM_AsyncIO_CreateQueue() {
    return JORM_AsyncIO_CreateQueueEx(static_cast<int>(2 * JORM_GetCPUCount() + 2));
}

JORM_HANDLE JORM_AsyncIO_CreateQueueEx(int workers) try {
    auto port = os::CreateCompletionPort(std::max(workers, 0));
    if (!port) return nullptr;
    auto queue = std::make_unique<Queue>(std::move(port));
    for (int i = 0; i < workers; ++i) {
        if (!queue->AddWorker()) return nullptr;
    }
    return QueueRegistry::Instance().Add(std::move(queue));
} catch (const std::bad_alloc&) {
    return nullptr;
}

bool JORM_AsyncIO_DestroyQueue(JORM_HANDLE queue) {
    return QueueRegistry::Instance().Take(queue) != nullptr;
}

bool JORM_AsyncIO_BindIOHandleToQueue(JORM_SOCKET handle, JORM_HANDLE queue) {
    const auto port = QueueRegistry::Instance().PortOf(queue);
    return port && port->Bind(handle);
}

bool JORM_AsyncIO_PostQueuedCompleteStatus(JORM_HANDLE queue, uint32_t value, uint32_t bytes,
                                           JORM_AsyncIOCallBack callback) {
    const auto port = QueueRegistry::Instance().PortOf(queue);
    return port && callback &&
           port->Post(
               {.kind = Kind::Posted, .callback = std::move(callback), .error = value, .bytes = bytes});
}

bool JORM_AsyncIO_Accept(JORM_SOCKET listener, JORM_SOCKET prepared, JORM_ADDR_T* peer,
                         JORM_AsyncIOCallBack callback) {
    return prepared != kInvalidSocket &&
           Start({.kind = Kind::Accept, .handle = listener, .source = peer, .prepared = prepared},
                 std::move(callback));
}

bool JORM_AsyncIO_Send(JORM_SOCKET socket, std::span<const uint8_t> data, JORM_AsyncIOCallBack callback) {
    return Start({.kind = Kind::Send, .handle = socket, .output = data}, std::move(callback));
}

bool JORM_AsyncIO_Recv(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_AsyncIOCallBack callback) {
    return Start({.kind = Kind::Receive, .handle = socket, .input = buffer}, std::move(callback));
}

JORM_AsyncIOChannel JORM_AsyncIO_FindChannel(JORM_SOCKET socket) {
    if (socket == kInvalidSocket) return {};
    return {socket, os::FindChannel(socket)};
}

bool JORM_AsyncIO_RecvOnChannel(const JORM_AsyncIOChannel& channel, std::span<uint8_t> buffer,
                                JORM_AsyncIOCallBack callback) {
    if (channel.socket == kInvalidSocket || !callback) return false;
    return os::StartIo(
        channel.place,
        {.kind = Kind::Receive, .handle = channel.socket, .input = buffer, .callback = std::move(callback)});
}

bool JORM_AsyncIO_RecvContinually(const JORM_AsyncIOChannel& channel, std::span<uint8_t> buffer,
                                  std::shared_ptr<JORM_AsyncIOReceiver> receiver) {
    if (channel.socket == kInvalidSocket || !receiver) return false;
    return os::StartContinualReceive(
        channel.place, {.kind = Kind::Receive, .handle = channel.socket, .input = buffer}, receiver);
}

bool JORM_AsyncIO_SendTo(JORM_SOCKET socket, std::span<const uint8_t> data, const JORM_ADDR_T& destination,
                         JORM_AsyncIOCallBack callback) {
    return Start({.kind = Kind::SendTo, .handle = socket, .output = data, .destination = destination},
                 std::move(callback));
}

bool JORM_AsyncIO_RecvFrom(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_ADDR_T* sender,
                           JORM_AsyncIOCallBack callback) {
    return Start({.kind = Kind::ReceiveFrom, .handle = socket, .input = buffer, .source = sender},
                 std::move(callback));
}

bool JORM_AsyncIO_WriteFile(JORM_FILE file, std::span<const uint8_t> data, JORM_AsyncIOCallBack callback) {
    return Start({.kind = Kind::WriteFile, .handle = file, .output = data}, std::move(callback));
}

bool JORM_AsyncIO_ReadFile(JORM_FILE file, std::span<uint8_t> buffer, JORM_AsyncIOCallBack callback) {
    return Start({.kind = Kind::ReadFile, .handle = file, .input = buffer}, std::move(callback));
}

}  // namespace quorvex
