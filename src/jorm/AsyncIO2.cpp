#include "jorm/AsyncIO2.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "jorm/System.h"

namespace quorvex {
namespace {

constexpr int kDefaultWorkers = 30;
constexpr int kMaxWorkers = 130;
constexpr uint32_t kMaxProcessors = 64;

class HandleCallback {
public:
    void Set(JORM_AsyncIO2CallBack callback) {
        const std::lock_guard lock(m_mutex);
        m_callback = callback ? std::make_shared<JORM_AsyncIO2CallBack>(std::move(callback)) : nullptr;
    }

    void Call(uint32_t error, uint32_t bytes, void* user) {
        const std::lock_guard lock(m_mutex);
        // The copy survives a callback that unbinds its own handle.
        if (const auto callback = m_callback) (*callback)(error, bytes, user);
    }

private:
    std::recursive_mutex m_mutex;
    std::shared_ptr<JORM_AsyncIO2CallBack> m_callback;
};

struct HandleTable {
    std::mutex mutex;
    std::map<JORM_SOCKET, std::shared_ptr<HandleCallback>> bound;
};

HandleTable& Table() {
    static auto* const table = new HandleTable;
    return *table;
}

std::shared_ptr<HandleCallback> Find(JORM_SOCKET handle) {
    const std::lock_guard lock(Table().mutex);
    const auto found = Table().bound.find(handle);
    return found == Table().bound.end() ? nullptr : found->second;
}

// Empty, which every starter refuses, for a handle that is not bound.
JORM_AsyncIOCallBack Completion(JORM_SOCKET handle, void* user) {
    const auto callback = Find(handle);
    if (!callback) return nullptr;
    return [callback, user](uint32_t error, uint32_t bytes) { callback->Call(error, bytes, user); };
}

}  // namespace

JORM_HANDLE JORM_AsyncIO2_CreateQueue() {
    return JORM_GetCPUCount() > kMaxProcessors ? nullptr : JORM_AsyncIO_CreateQueueEx(kDefaultWorkers);
}

JORM_HANDLE JORM_AsyncIO2_CreateQueueEx(int workers) {
    if (workers < 1) workers = static_cast<int>(2 * JORM_GetCPUCount() + 2);
    return workers > kMaxWorkers ? nullptr : JORM_AsyncIO_CreateQueueEx(workers);
}

bool JORM_AsyncIO2_DestroyQueue(JORM_HANDLE queue) {
    return JORM_AsyncIO_DestroyQueue(queue);
}

bool JORM_AsyncIO2_BindIOHandleToQueue(JORM_SOCKET handle, JORM_HANDLE queue) {
    if (Find(handle) || !JORM_AsyncIO_BindIOHandleToQueue(handle, queue)) return false;
    const std::lock_guard lock(Table().mutex);
    return Table().bound.emplace(handle, std::make_shared<HandleCallback>()).second;
}

bool JORM_AsyncIO2_SetCallBack(JORM_SOCKET handle, JORM_AsyncIO2CallBack callback) {
    const auto found = Find(handle);
    if (found) found->Set(std::move(callback));
    return found != nullptr;
}

bool JORM_AsyncIO2_UnBindIOHandle(JORM_SOCKET handle) {
    std::unique_lock lock(Table().mutex);
    const auto node = Table().bound.extract(handle);
    lock.unlock();
    if (node) node.mapped()->Set(nullptr);
    return !node.empty();
}

bool JORM_AsyncIO2_PostQueuedCompleteStatus(JORM_HANDLE queue, JORM_SOCKET handle, uint32_t value,
                                            uint32_t bytes, void* user) {
    return JORM_AsyncIO_PostQueuedCompleteStatus(queue, value, bytes, Completion(handle, user));
}

bool JORM_AsyncIO2_Send(JORM_SOCKET socket, std::span<const uint8_t> data, void* user) {
    return JORM_AsyncIO_Send(socket, data, Completion(socket, user));
}

bool JORM_AsyncIO2_Recv(JORM_SOCKET socket, std::span<uint8_t> buffer, void* user) {
    return JORM_AsyncIO_Recv(socket, buffer, Completion(socket, user));
}

bool JORM_AsyncIO2_SendTo(JORM_SOCKET socket, std::span<const uint8_t> data, const JORM_ADDR_T& destination,
                          void* user) {
    return JORM_AsyncIO_SendTo(socket, data, destination, Completion(socket, user));
}

bool JORM_AsyncIO2_RecvFrom(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_ADDR_T* sender, void* user) {
    return JORM_AsyncIO_RecvFrom(socket, buffer, sender, Completion(socket, user));
}

bool JORM_AsyncIO2_WriteFile(JORM_FILE file, std::span<const uint8_t> data, void* user) {
    return JORM_AsyncIO_WriteFile(file, data, Completion(file, user));
}

bool JORM_AsyncIO2_ReadFile(JORM_FILE file, std::span<uint8_t> buffer, void* user) {
    return JORM_AsyncIO_ReadFile(file, buffer, Completion(file, user));
}

void AsyncPort::Close() {
    JORM_AsyncIO2_DestroyQueue(std::exchange(m_queue, nullptr));
}

bool AsyncHandle::Bind(JORM_SOCKET handle, const AsyncPort& port) {
    if (m_handle != kInvalidSocket || !JORM_AsyncIO2_BindIOHandleToQueue(handle, port.Get())) return false;
    m_handle = handle;
    return true;
}

}  // namespace quorvex
