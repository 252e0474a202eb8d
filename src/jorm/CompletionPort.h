// What each platform supplies beneath AsyncIO.h. The workers that call Wait are portable.
#pragma once

#include <memory>

#include "jorm/AsyncIO.h"

namespace quorvex::os {

struct IoOperation {
    enum class Kind { Accept, Send, Receive, SendTo, ReceiveFrom, WriteFile, ReadFile, Posted, Quit };

    Kind kind = Kind::Quit;
    JORM_SOCKET handle = kInvalidSocket;
    std::span<const uint8_t> output;
    std::span<uint8_t> input;
    JORM_ADDR_T destination{};
    JORM_ADDR_T* source = nullptr;  // where the peer of an accept or the sender goes, if anywhere
    JORM_SOCKET prepared = kInvalidSocket;
    JORM_AsyncIOCallBack callback;

    // The outcome. Post keeps both as they are.
    uint32_t error = 0;
    uint32_t bytes = 0;
};

class CompletionPort {
public:
    // Drops the operations that are left, without calling back. No thread is in Wait by then.
    virtual ~CompletionPort() = default;

    // Also makes a socket non-blocking. A handle can be bound once, and stays so until it is closed.
    virtual bool Bind(JORM_SOCKET handle) = 0;
    virtual bool Post(IoOperation operation) = 0;
    // Blocks until an operation is complete or posted; first in, first out. The completions of a continual
    // receive it may run itself meanwhile, where the platform keeps their operation in place.
    virtual IoOperation Wait() = 0;
};

// Null on failure. A concurrency of 0 lets the system choose.
std::shared_ptr<CompletionPort> CreateCompletionPort(uint32_t concurrency);

// Starts an operation on a bound handle. After true, Wait returns it exactly once; after false, the
// operation may have been moved from.
bool StartIo(IoOperation&& operation);

// What a bound handle has in its port, where the platform keeps that apart: a start there needs no
// look-up of the handle, and fails once the handle is closed. Empty elsewhere, and for a handle not bound.
class IoChannel;
std::weak_ptr<IoChannel> FindChannel(JORM_SOCKET handle);
// As StartIo, on the channel found for the operation's handle.
bool StartIo(const std::weak_ptr<IoChannel>& channel, IoOperation&& operation);
// A receive that starts again after each completion, into the room that the receiver gives back. The
// operation has no callback; the receiver is taken only after true.
bool StartContinualReceive(const std::weak_ptr<IoChannel>& channel, IoOperation&& operation,
                           std::shared_ptr<JORM_AsyncIOReceiver>& receiver);

}  // namespace quorvex::os
