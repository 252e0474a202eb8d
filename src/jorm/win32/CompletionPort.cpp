#include "jorm/CompletionPort.h"

#include <mutex>
#include <unordered_set>

#include "jorm/win32/Handles.h"

// Needs the types of Winsock.
#include <mswsock.h>

namespace quorvex::os {
namespace {

using Kind = IoOperation::Kind;

// AcceptEx wants 16 spare bytes after each of its two addresses.
constexpr DWORD kAcceptAddressSize = sizeof(sockaddr_in6) + 16;
constexpr DWORD kCancelWaitMs = 3000;

// The system writes into this until the port has handed it back.
struct Request : OVERLAPPED {
    explicit Request(IoOperation started) : OVERLAPPED{}, operation(std::move(started)) {}

    IoOperation operation;
    bool posted = false;
    JORM_ADDR_T sender{};
    int senderSize = sizeof(JORM_ADDR_T);
    uint8_t acceptAddresses[2 * kAcceptAddressSize] = {};
};

WSABUF BufferOf(std::span<const uint8_t> bytes) {
    return {static_cast<ULONG>(TransferSize(bytes.size())),
            reinterpret_cast<char*>(const_cast<uint8_t*>(bytes.data()))};
}

// False, with the system error set, unless the operation is complete at once.
bool Issue(Request& request) {
    IoOperation& operation = request.operation;
    const SOCKET socket = AsSocket(operation.handle);
    const HANDLE file = AsHandle(operation.handle);
    WSABUF output = BufferOf(operation.output);
    WSABUF input = BufferOf(operation.input);
    DWORD flags = 0;
    DWORD unused = 0;
    switch (operation.kind) {
    case Kind::Accept:
        return AcceptEx(socket, AsSocket(operation.prepared), request.acceptAddresses, 0, kAcceptAddressSize,
                        kAcceptAddressSize, &unused, &request);
    case Kind::Send: return WSASend(socket, &output, 1, nullptr, 0, &request, nullptr) == 0;
    case Kind::Receive: return WSARecv(socket, &input, 1, nullptr, &flags, &request, nullptr) == 0;
    case Kind::SendTo:
        return WSASendTo(socket, &output, 1, nullptr, 0, AsSockAddr(&operation.destination),
                         SockAddrSize(operation.destination), &request, nullptr) == 0;
    case Kind::ReceiveFrom:
        return WSARecvFrom(socket, &input, 1, nullptr, &flags, AsSockAddr(&request.sender),
                           &request.senderSize, &request, nullptr) == 0;
    case Kind::WriteFile: return ::WriteFile(file, output.buf, output.len, nullptr, &request);
    case Kind::ReadFile: return ::ReadFile(file, input.buf, input.len, nullptr, &request);
    case Kind::Posted:
    case Kind::Quit: break;
    }
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

// Until it is told its listener, an accepted socket can't be shut down or asked for its addresses.
DWORD FinishAccept(const IoOperation& operation) {
    const SOCKET listener = AsSocket(operation.handle);
    if (setsockopt(AsSocket(operation.prepared), SOL_SOCKET, SO_UPDATE_ACCEPT_CONTEXT,
                   reinterpret_cast<const char*>(&listener), sizeof listener) != 0) {
        return GetLastError();
    }
    if (operation.source) *operation.source = PeerAddress(operation.prepared).value_or(JORM_ADDR_T{});
    return ERROR_SUCCESS;
}

void Finish(Request& request, DWORD error, DWORD bytes) {
    IoOperation& operation = request.operation;
    // A datagram that was cut and a read at the end of a file are no failures.
    if (error == ERROR_MORE_DATA || error == ERROR_HANDLE_EOF) error = ERROR_SUCCESS;
    if (error == ERROR_SUCCESS && operation.kind == Kind::Accept) error = FinishAccept(operation);
    if (error == ERROR_SUCCESS && operation.kind == Kind::ReceiveFrom && operation.source) {
        *operation.source = request.sender;
    }
    operation.error = error;
    operation.bytes = bytes;
}

}  // namespace

class IoPort final : public CompletionPort, public std::enable_shared_from_this<IoPort> {
public:
    explicit IoPort(HANDLE port) : m_port(port) {}

    ~IoPort() override {
        for (Request* request : m_pending) {
            if (!request->posted) CancelIoEx(AsHandle(request->operation.handle), request);
        }
        // A request that does not come back is leaked, because the system may yet write to it.
        while (!m_pending.empty()) {
            const Completion completion = Dequeue(kCancelWaitMs);
            if (!completion.request) break;
        }
        CloseHandle(m_port);
    }

    bool Bind(JORM_SOCKET handle) override {
        if (!CreateIoCompletionPort(AsHandle(handle), m_port, static_cast<ULONG_PTR>(handle), 0))
            return false;
        RememberPort(handle, weak_from_this());
        RememberNonBlocking(handle, true);
        return true;
    }

    bool Post(IoOperation operation) override {
        Request* request = Track(std::move(operation));
        return PostRequest(request) || Abandon(request);
    }

    IoOperation Wait() override {
        Completion completion;
        while (!completion.request)
            completion = Dequeue(INFINITE);
        if (!completion.request->posted) Finish(*completion.request, completion.error, completion.bytes);
        return std::move(completion.request->operation);
    }

    bool Start(IoOperation operation) {
        const bool receiving = operation.kind == Kind::Receive || operation.kind == Kind::ReceiveFrom;
        Request* request = Track(std::move(operation));
        if (Issue(*request)) return true;
        const DWORD error = GetLastError();
        // A cut datagram is reported twice: here, and through the port.
        if (error == ERROR_IO_PENDING || (receiving && error == WSAEMSGSIZE)) return true;
        return (error == ERROR_HANDLE_EOF && PostRequest(request)) || Abandon(request);
    }

private:
    struct Completion {
        std::unique_ptr<Request> request;
        DWORD error = ERROR_SUCCESS;
        DWORD bytes = 0;
    };

    Request* Track(IoOperation operation) {
        auto request = std::make_unique<Request>(std::move(operation));
        const std::lock_guard lock(m_mutex);
        m_pending.insert(request.get());
        return request.release();
    }

    std::unique_ptr<Request> Untrack(Request* request) {
        const std::lock_guard lock(m_mutex);
        m_pending.erase(request);
        return std::unique_ptr<Request>(request);
    }

    // Frees a request that could not be started. Always false.
    bool Abandon(Request* request) {
        const DWORD error = GetLastError();
        Untrack(request);
        ::SetLastError(error);
        return false;
    }

    bool PostRequest(Request* request) {
        request->posted = true;
        return PostQueuedCompletionStatus(m_port, 0, 0, request);
    }

    Completion Dequeue(DWORD timeoutMs) {
        Completion completion;
        ULONG_PTR key = 0;
        OVERLAPPED* overlapped = nullptr;
        if (!GetQueuedCompletionStatus(m_port, &completion.bytes, &key, &overlapped, timeoutMs)) {
            completion.error = GetLastError();
        }
        if (overlapped) completion.request = Untrack(static_cast<Request*>(overlapped));
        return completion;
    }

    const HANDLE m_port;
    std::mutex m_mutex;
    std::unordered_set<Request*> m_pending;
};

std::shared_ptr<CompletionPort> CreateCompletionPort(uint32_t concurrency) {
    const HANDLE port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, concurrency);
    return port ? std::make_shared<IoPort>(port) : nullptr;
}

bool StartIo(IoOperation&& operation) {
    const std::shared_ptr<IoPort> port = StateOf(operation.handle).port.lock();
    if (port) return port->Start(std::move(operation));
    ::SetLastError(ERROR_INVALID_HANDLE);
    return false;
}

// A start finds the port by the handle: the system keeps what is pending.
class IoChannel {};

std::weak_ptr<IoChannel> FindChannel(JORM_SOCKET /*handle*/) {
    return {};
}

bool StartIo(const std::weak_ptr<IoChannel>& /*channel*/, IoOperation&& operation) {
    return StartIo(std::move(operation));
}

namespace {

// The system holds an overlapped receive's buffer only until it completes, so each completion starts the
// next receive, until the receiver gives no room. One that can't start completes with its error.
void ReceiveOn(JORM_SOCKET socket, const std::shared_ptr<JORM_AsyncIOReceiver>& receiver, uint32_t error,
               uint32_t bytes) {
    for (;;) {
        const JORM_AsyncIONextRoom room = receiver->OnReceived(error, bytes);
        if (error != ERROR_SUCCESS || room.IsEnd()) return;
        std::shared_ptr<JORM_AsyncIOReceiver> next = receiver;
        if (StartContinualReceive({}, {.kind = Kind::Receive, .handle = socket, .input = room.Room()}, next))
            return;
        error = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_OPERATION_ABORTED;
        bytes = 0;
    }
}

}  // namespace

bool StartContinualReceive(const std::weak_ptr<IoChannel>& /*channel*/, IoOperation&& operation,
                           std::shared_ptr<JORM_AsyncIOReceiver>& receiver) {
    operation.callback = [socket = operation.handle, receiver](uint32_t error, uint32_t bytes) {
        ReceiveOn(socket, receiver, error, bytes);
    };
    if (!StartIo(std::move(operation))) return false;
    receiver.reset();
    return true;
}

}  // namespace quorvex::os
