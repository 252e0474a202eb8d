#include "base/baseengine/Exceptions.h"

#include <cassert>
#include <memory>
#include <mutex>

#include "base/baseengine/CallbackGate.h"
#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/FlexPool.h"
#include "jorm/StackSize.h"
#include "jorm/WindowMessage.h"

namespace quorvex {
namespace {

constexpr size_t kMaxDeliveryThreads = 10;
// Exceptions queue rather than wait for a thread: the callbacks that hold all threads may be stopping the
// very sessions that post. The limit is several for every handle there can be.
constexpr size_t kMaxQueued = 65536;

struct Receiver {
    uint32_t message = 0;
    ZAFO_HWND window = nullptr;
    ZAFO_EXCEPTION_CALLBACK callback = nullptr;
    void* user = nullptr;
};

struct Exception {
    uint32_t type;
    int32_t userId;
    int32_t handle;
    uint32_t errorCode;
    std::function<bool()> stillWanted;
};

struct Delivery {
    std::mutex mutex;
    // Changes under the mutex and the gate's lock, so that a setter can wait for the calls that read it
    // before. The gate does not count as a callback, so that a stop from an exception callback is as
    // complete as one from the application's thread: only the gate's Drain and the pool's stop wait for its
    // threads, and both are links of the wait-for chain.
    Receiver receiver;
    CallbackGate gate{CallbackGate::Kind::Independent};
    std::unique_ptr<FlexPool> pool;
    size_t queued = 0;
    // From the last clean-up's stop to the next start-up: no pool is built, so no thread outlives the stop.
    bool closed = false;
};

Delivery& TheDelivery() {
    static auto& delivery = *new Delivery;
    return delivery;
}

void Dequeue(Delivery& delivery) {
    const std::lock_guard lock(delivery.mutex);
    --delivery.queued;
}

void Deliver(const Exception& exception) {
    Delivery& delivery = TheDelivery();
    Dequeue(delivery);
    Receiver receiver;
    const auto read = [&] { receiver = delivery.receiver; };
    const CallbackGate::Pass pass(delivery.gate, nullptr, read);
    if (!receiver.callback || (exception.stillWanted && !exception.stillWanted())) return;
    SetLastError(exception.errorCode);
    receiver.callback(exception.type, exception.userId, exception.handle, receiver.user);
}

// Returns once no callback runs with what it replaced, so that the old user value may be freed.
void ChangeReceiver(const std::function<void(Receiver&)>& change) {
    Delivery& delivery = TheDelivery();
    {
        const std::lock_guard lock(delivery.mutex);
        delivery.gate.Guard([&] { change(delivery.receiver); });
    }
    delivery.gate.Drain();
}

void PrepareDelivery(Delivery& delivery) {
    if (delivery.closed) return;
    if (!delivery.pool)
        delivery.pool = std::make_unique<FlexPool>(kMaxDeliveryThreads, kWaitForever,
                                                   StackOf(ThreadKind::ExceptionDelivery));
    if (!delivery.pool->StartFirstWorker())
        LogError("thread pool create failed! syserr: %d", JORM_GetLastError());
}

bool Enqueue(Delivery& delivery, Exception exception) {
    if (delivery.queued == kMaxQueued) return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    if (delivery.closed) return Fail(ZAFO_ERR_NOT_INITIALIZED);
    if (!delivery.pool) PrepareDelivery(delivery);
    if (!delivery.pool->Post([queued = std::move(exception)] { Deliver(queued); })) {
        LogError("thread pool create failed! syserr: %d", JORM_GetLastError());
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
    ++delivery.queued;
    return true;
}

}  // namespace

bool PostException(uint32_t type, int32_t userId, int32_t handle, uint32_t errorCode) {
    return PostExceptionIf(type, userId, handle, errorCode, nullptr);
}

bool PostExceptionIf(uint32_t type, int32_t userId, int32_t handle, uint32_t errorCode,
                     std::function<bool()> stillWanted) {
    Delivery& delivery = TheDelivery();
    std::unique_lock lock(delivery.mutex);
    const Receiver receiver = delivery.receiver;
    if (!receiver.window)
        return !receiver.callback ||
               Enqueue(delivery, {type, userId, handle, errorCode, std::move(stillWanted)});

    lock.unlock();
    if (stillWanted && !stillWanted()) return true;
    SetLastError(errorCode);
    PostWindowMessage(receiver.window, receiver.message, type, handle);
    return true;
}

void SetExceptionCallBack(uint32_t message, ZAFO_HWND window, ZAFO_EXCEPTION_CALLBACK callback, void* user) {
    ChangeReceiver([&](Receiver& receiver) { receiver = {message, window, callback, user}; });
}

void KeepExceptionDelivery() {
    Delivery& delivery = TheDelivery();
    const std::lock_guard lock(delivery.mutex);
    if (delivery.receiver.callback && (!delivery.pool || delivery.pool->WorkerCount() == 0))
        PrepareDelivery(delivery);
}

void SetMessageWindow(uint32_t message, ZAFO_HWND window) {
    ChangeReceiver([&](Receiver& receiver) {
        receiver.message = message;
        receiver.window = window;
    });
}

void StopExceptionDelivery() {
    Delivery& delivery = TheDelivery();
    const auto forget = [&] { delivery.gate.Guard([&] { delivery.receiver = {}; }); };
    std::unique_lock lock(delivery.mutex);
    // A callback that is running may set the receiver again, and so bring a new pool about.
    delivery.closed = true;
    for (forget(); delivery.pool; forget()) {
        std::unique_ptr<FlexPool> pool = std::move(delivery.pool);
        lock.unlock();
        // The clean-up runs on no thread of the library, so none of them waits for it.
        [[maybe_unused]] const bool stopped = pool->Stop();
        assert(stopped);
        pool.reset();
        lock.lock();
    }
    delivery.queued = 0;
}

void OpenExceptionDelivery() {
    Delivery& delivery = TheDelivery();
    const std::lock_guard lock(delivery.mutex);
    // A setter that overlapped the last clean-up has not yet seen the library's new life.
    delivery.gate.Guard([&] { delivery.receiver = {}; });
    delivery.closed = false;
}

}  // namespace quorvex
