// AsyncIO.h with one callback for each handle, in place of one for each operation. Buffers must live until
// their operation completes or its handle is closed; unbinding alone only silences the callback.
#pragma once

#include "jorm/AsyncIO.h"

namespace quorvex {

// The user data is the operation's. A handle's callback never runs twice at once.
using JORM_AsyncIO2CallBack = std::function<void(uint32_t error, uint32_t bytes, void* user)>;

// Thirty workers; refuses a machine with more than 64 processors.
JORM_HANDLE JORM_AsyncIO2_CreateQueue();
// At most 130 workers; fewer than 1 means two for each processor, and two more.
JORM_HANDLE JORM_AsyncIO2_CreateQueueEx(int workers);
bool JORM_AsyncIO2_DestroyQueue(JORM_HANDLE queue);

// A handle is bound once, and must be unbound before it is closed.
bool JORM_AsyncIO2_BindIOHandleToQueue(JORM_SOCKET handle, JORM_HANDLE queue);
bool JORM_AsyncIO2_SetCallBack(JORM_SOCKET handle, JORM_AsyncIO2CallBack callback);
// Waits for a callback that runs on another thread; later completions are dropped.
bool JORM_AsyncIO2_UnBindIOHandle(JORM_SOCKET handle);

bool JORM_AsyncIO2_PostQueuedCompleteStatus(JORM_HANDLE queue, JORM_SOCKET handle, uint32_t value,
                                            uint32_t bytes, void* user);
bool JORM_AsyncIO2_Send(JORM_SOCKET socket, std::span<const uint8_t> data, void* user);
bool JORM_AsyncIO2_Recv(JORM_SOCKET socket, std::span<uint8_t> buffer, void* user);
bool JORM_AsyncIO2_SendTo(JORM_SOCKET socket, std::span<const uint8_t> data, const JORM_ADDR_T& destination,
                          void* user);
bool JORM_AsyncIO2_RecvFrom(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_ADDR_T* sender, void* user);
bool JORM_AsyncIO2_WriteFile(JORM_FILE file, std::span<const uint8_t> data, void* user);
bool JORM_AsyncIO2_ReadFile(JORM_FILE file, std::span<uint8_t> buffer, void* user);

// Owns a queue.
class AsyncPort {
public:
    explicit AsyncPort(int workers = 0) : m_queue(JORM_AsyncIO2_CreateQueueEx(workers)) {}
    AsyncPort(const AsyncPort&) = delete;
    AsyncPort& operator=(const AsyncPort&) = delete;
    ~AsyncPort() { Close(); }

    JORM_HANDLE Get() const { return m_queue; }
    void Close();

private:
    JORM_HANDLE m_queue;
};

// Owns the binding of a socket or a file, but not the handle itself.
class AsyncHandle {
public:
    AsyncHandle() = default;
    AsyncHandle(const AsyncHandle&) = delete;
    AsyncHandle& operator=(const AsyncHandle&) = delete;
    ~AsyncHandle() { JORM_AsyncIO2_UnBindIOHandle(m_handle); }

    bool Bind(JORM_SOCKET handle, const AsyncPort& port);
    bool SetCallBack(JORM_AsyncIO2CallBack callback) const {
        return JORM_AsyncIO2_SetCallBack(m_handle, std::move(callback));
    }

    bool Send(std::span<const uint8_t> data, void* user) const {
        return JORM_AsyncIO2_Send(m_handle, data, user);
    }
    bool Recv(std::span<uint8_t> buffer, void* user) const {
        return JORM_AsyncIO2_Recv(m_handle, buffer, user);
    }
    bool SendTo(std::span<const uint8_t> data, const JORM_ADDR_T& destination, void* user) const {
        return JORM_AsyncIO2_SendTo(m_handle, data, destination, user);
    }
    bool RecvFrom(std::span<uint8_t> buffer, JORM_ADDR_T* sender, void* user) const {
        return JORM_AsyncIO2_RecvFrom(m_handle, buffer, sender, user);
    }
    bool WriteFile(std::span<const uint8_t> data, void* user) const {
        return JORM_AsyncIO2_WriteFile(m_handle, data, user);
    }
    bool ReadFile(std::span<uint8_t> buffer, void* user) const {
        return JORM_AsyncIO2_ReadFile(m_handle, buffer, user);
    }

private:
    JORM_SOCKET m_handle = kInvalidSocket;
};

}  // namespace quorvex
