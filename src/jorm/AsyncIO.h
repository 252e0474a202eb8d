// IO without a thread for each connection: operations are started here and completed on a queue's workers.
//
// A starter that returns true is followed by exactly one call of its callback, never from inside the
// starter; one that returns false by none. Buffers and addresses must live until then. Closing a socket
// completes its pending operations with an error. Callbacks hold no lock, and several may run at once. One
// that blocks holds only its worker: while any worker is free, what completes is delivered within a few ms.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>

#include "jorm/Address.h"
#include "jorm/CompletionCallback.h"

namespace quorvex {
namespace os {
class IoChannel;
}  // namespace os

// The error is 0 or the system's code. A receive that ends with neither error nor bytes met a closed peer.
using JORM_AsyncIOCallBack = CompletionCallback;

// Null on failure. The default is two workers for each processor, and two more.
JORM_HANDLE JORM_AsyncIO_CreateQueue();
JORM_HANDLE JORM_AsyncIO_CreateQueueEx(int workers);
// Delivers what is complete and drops what is pending. A worker that stays in a callback for three
// seconds is left to end by itself, so a callback may destroy its own queue.
bool JORM_AsyncIO_DestroyQueue(JORM_HANDLE queue);

// A socket, which becomes non-blocking, or a file opened with kFileAsync. It stays bound until it is closed.
bool JORM_AsyncIO_BindIOHandleToQueue(JORM_SOCKET handle, JORM_HANDLE queue);
inline void JORM_AsyncIO_UnBindIOHandle(JORM_SOCKET, JORM_HANDLE) {}

// The callback gets the value in place of an error.
bool JORM_AsyncIO_PostQueuedCompleteStatus(JORM_HANDLE queue, uint32_t value, uint32_t bytes,
                                           JORM_AsyncIOCallBack callback);

// The new connection takes the place of the prepared socket, which is to be bound only afterwards. peer may
// be null.
bool JORM_AsyncIO_Accept(JORM_SOCKET listener, JORM_SOCKET prepared, JORM_ADDR_T* peer,
                         JORM_AsyncIOCallBack callback);
// Sends leave in the order they were started, and complete when they are whole.
bool JORM_AsyncIO_Send(JORM_SOCKET socket, std::span<const uint8_t> data, JORM_AsyncIOCallBack callback);
bool JORM_AsyncIO_Recv(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_AsyncIOCallBack callback);
// A bound socket and its place in the queue, found once for a link's many receives, which then start
// without looking the socket up where the system lets them. It keeps neither the socket nor its queue.
struct JORM_AsyncIOChannel {
    JORM_SOCKET socket = kInvalidSocket;
    std::weak_ptr<os::IoChannel> place;
};
JORM_AsyncIOChannel JORM_AsyncIO_FindChannel(JORM_SOCKET socket);
bool JORM_AsyncIO_RecvOnChannel(const JORM_AsyncIOChannel& channel, std::span<uint8_t> buffer,
                                JORM_AsyncIOCallBack callback);
// The room of a receive's next block, or the end of the receive. Two words, so that it comes back in
// registers where an optional span comes back through memory. Every span is a room, an empty one too; the
// end has a size that no object can have.
class JORM_AsyncIONextRoom {
public:
    constexpr JORM_AsyncIONextRoom(std::span<uint8_t> room) : m_data(room.data()), m_size(room.size()) {}
    static constexpr JORM_AsyncIONextRoom End() { return JORM_AsyncIONextRoom(nullptr, kEndSize); }

    constexpr bool IsEnd() const { return m_size == kEndSize; }
    constexpr std::span<uint8_t> Room() const {
        assert(!IsEnd());
        return {m_data, m_size};
    }

private:
    static constexpr size_t kEndSize = SIZE_MAX;
    constexpr JORM_AsyncIONextRoom(uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t* m_data;
    size_t m_size;
};
static_assert(std::is_trivially_copyable_v<JORM_AsyncIONextRoom> &&
              sizeof(JORM_AsyncIONextRoom) == 2 * sizeof(void*));

// What a receive that stays pending hands its completions to, one at a time, each on a queue's worker. It
// gives back the room of the next receive, which then starts in the same place, or the end. A completion
// with an error is the last one, whatever it gives back; a close completes the receive with one, also where
// a room was given back after the close.
class JORM_AsyncIOReceiver {
public:
    virtual JORM_AsyncIONextRoom OnReceived(uint32_t error, uint32_t bytes) = 0;

protected:
    ~JORM_AsyncIOReceiver() = default;
};
// One start for all of a stream's receives, where each would otherwise build, move and let go of an
// operation. The receiver is held until the last completion has returned. No other receive may start on
// the socket meanwhile; where the system keeps the receive pending, it is refused.
bool JORM_AsyncIO_RecvContinually(const JORM_AsyncIOChannel& channel, std::span<uint8_t> buffer,
                                  std::shared_ptr<JORM_AsyncIOReceiver> receiver);
bool JORM_AsyncIO_SendTo(JORM_SOCKET socket, std::span<const uint8_t> data, const JORM_ADDR_T& destination,
                         JORM_AsyncIOCallBack callback);
bool JORM_AsyncIO_RecvFrom(JORM_SOCKET socket, std::span<uint8_t> buffer, JORM_ADDR_T* sender,
                           JORM_AsyncIOCallBack callback);
// Both work at the start of the file.
bool JORM_AsyncIO_WriteFile(JORM_FILE file, std::span<const uint8_t> data, JORM_AsyncIOCallBack callback);
bool JORM_AsyncIO_ReadFile(JORM_FILE file, std::span<uint8_t> buffer, JORM_AsyncIOCallBack callback);

}  // namespace quorvex
