// One connection to one device, of whichever kind. Sessions use it through SessionLink.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/error/LastError.h"
#include "base/protocol/LinkParam.h"
#include "base/protocol/Reply.h"
#include "jorm/Socket.h"

namespace quorvex {

class DataCallback;

// What a DataCallback holds: a function of a block and its error that answers whether to go on.
template <typename Function>
concept BlockReceiver =
    !std::is_same_v<Function, DataCallback> && std::is_invocable_r_v<bool, Function&, Bytes, uint32_t>;

// A function object of (Bytes data, uint32_t error) -> bool, as std::function holds one, whose call hands
// its arguments on in registers rather than through references, since every block of every link comes this
// way. Copies share the one object.
class DataCallback {
public:
    // Implicit, as std::function's.
    DataCallback() = default;
    DataCallback(std::nullptr_t) {}
    template <BlockReceiver Function>
    DataCallback(Function function) {
        // A null function pointer is no callback, as in std::function.
        if constexpr (std::is_pointer_v<Function>) {
            if (!function) return;
        }
        m_call = std::make_shared<Holder<Function>>(std::move(function));
    }

    explicit operator bool() const { return m_call != nullptr; }
    bool operator()(Bytes data, uint32_t error) const { return (*m_call)(data, error); }

private:
    class Call {
    public:
        virtual ~Call() = default;
        virtual bool operator()(Bytes data, uint32_t error) = 0;
    };
    template <typename Function>
    class Holder final : public Call {
    public:
        explicit Holder(Function function) : m_function(std::move(function)) {}
        bool operator()(Bytes data, uint32_t error) override { return m_function(data, error); }

    private:
        Function m_function;
    };

    std::shared_ptr<Call> m_call;
};

// Gets each received block with error 0, or the error that a receive ended with. The bytes are valid
// until it returns, or with a VIEWS_END_CALLBACK until that is next called. Returning false asks the link to
// receive no more.
using DATA_CALLBACK = DataCallback;

// Tells that the bytes of the blocks delivered so far are no longer valid. The link calls it before it
// reuses or frees their memory, and before it ends, whether or not it still delivers; often it is after
// several blocks, so that their owner may keep them until then. It must not call the link's receiving
// operations (replies, draining).
using VIEWS_END_CALLBACK = std::function<void()>;

// Every operation may be called from any thread, the callback's included, and also while another
// thread stops or closes the link. One that a kind does not offer fails with error 23.
class ICommandInterface {
public:
    virtual ~ICommandInterface() = default;

    // A link is opened once: by connecting, or on a connection that the device made.
    virtual bool OpenConnection(const LINK_PARAM& param) = 0;
    virtual bool OpenConnectionOnSocket(const LINK_PARAM&, Socket) { return NotOffered(); }
    virtual void SetLinkVersion(uint32_t) {}

    // True when the reply came whole and its status is 1.
    virtual bool SendCommandWithRecv(uint32_t command, Bytes body, RECV_BUF& reply) = 0;
    virtual bool SendHeaderWithoutRecv(uint32_t /*command*/, Bytes /*body*/) { return NotOffered(); }
    // Sends bare bytes and reads a reply that starts with its own length, or an HTTP reply.
    virtual bool SendContentWithRecv(Bytes, RECV_BUF&) { return NotOffered(); }
    // Returns how many of the bytes left: fewer than given after the time-out, a failure or a stop.
    virtual size_t SendContentWithoutRecv(Bytes, uint32_t /*timeoutMs*/) { return 0; }

    // Set once. Delivery starts out paused.
    virtual bool SetRecvDataCallBack(DATA_CALLBACK callback, VIEWS_END_CALLBACK viewsEnd) = 0;
    bool SetRecvDataCallBack(DATA_CALLBACK callback) { return SetRecvDataCallBack(std::move(callback), {}); }
    virtual void CallBackContrl(bool resume) = 0;
    // While disabled, the link goes on receiving and delivers nothing.
    virtual void EnableCallBack(bool enable) = 0;
    // How long a silence lasts before the callback gets error 10, on the links that report it.
    virtual void SetRecvTimeout(uint32_t /*timeoutMs*/) {}
    // Drops the whole packets that have arrived and not been delivered. Pause first.
    virtual bool AbandonDataInSocketBuffer() { return NotOffered(); }

    // A factor or divisor of 0 leaves that buffer as it is.
    virtual bool EnlargeSocketBuffer(uint32_t /*sendFactor*/, uint32_t /*recvFactor*/) {
        return NotOffered();
    }
    virtual bool ReduceSocketBuffer(uint32_t /*sendDivisor*/, uint32_t /*recvDivisor*/) {
        return NotOffered();
    }

    // Ends the link's traffic for good and interrupts whatever waits on it. No callback starts
    // afterwards, but one that is running is not waited for.
    virtual void StopLinkInConnection() = 0;
    // Stops the link, waits for a running callback unless that would deadlock, and frees the connection.
    virtual void CloseConnection() = 0;
    // Whether WaitForCallback is offered: then the link's own wait, also after its close, can stand in for
    // a gate of its owner's around the callback.
    virtual bool WaitsForCallback() const { return false; }
    // Waits for the callbacks that are running, unless that would deadlock: then false.
    virtual bool WaitForCallback() { return false; }

private:
    static bool NotOffered() { return Fail(ZAFO_ERR_UNSUPPORTED); }
};

// The link is closed when its last reference goes.
using LINK_HANDLE = std::shared_ptr<ICommandInterface>;

// Makes the kind of link that serves the command and link type. It is not open yet.
LINK_HANDLE CreateCommandInstance(const LINK_PARAM& param);

// Makes a link and connects it.
LINK_HANDLE OpenCommandConnection(const LINK_PARAM& param);

}  // namespace quorvex
