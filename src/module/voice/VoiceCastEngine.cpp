#include "module/voice/VoiceCastEngine.h"

#include "base/baseengine/Closers.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/globalcontrol/Lifecycle.h"
#include "module/voice/CastCapture.h"
#include "module/voice/VoiceCastSession.h"

namespace quorvex {
namespace {

struct RunningCapture {
    std::shared_ptr<CallbackGate> gate;
    std::shared_ptr<CastCapture> capture;
};

struct Broadcast {
    std::mutex lock;
    RunningCapture running;
    // By any start of the capture and by a failed addition, neither of which a removal undoes.
    std::atomic<bool> used = false;
};

Broadcast& TheBroadcast() {
    static auto& broadcast = *new Broadcast;
    return broadcast;
}

bool CheckInUse() {
    return TheBroadcast().used || GetModuleCounter(ModuleId::VoiceCast) > 0 || Fail(ZAFO_ERR_CALL_ORDER);
}

void StopCapture() {
    std::unique_lock lock(TheBroadcast().lock);
    RunningCapture running = std::exchange(TheBroadcast().running, {});
    lock.unlock();
    if (!running.capture) return;
    running.gate->Close();
    // A callback that is this thread, or waits for it, can't be joined from here.
    if (!running.gate->Drain())
        CloseLater([capture = std::move(running.capture)]() mutable { capture.reset(); });
}

void CleanUp() {
    StopCapture();
    TheBroadcast().used = false;
}

const ServiceRegistration kRegistration(Service::Broadcast, {.stop = CleanUp});

}  // namespace

bool ClientAudioStart(ZAFO_BROADCAST_CALLBACK callback, void* user) {
    Broadcast& broadcast = TheBroadcast();
    broadcast.used = true;
    const std::lock_guard lock(broadcast.lock);
    // The last clean-up's stop takes the lock after the count went to 0.
    if (!CheckInit()) return Failure();
    if (broadcast.running.capture) return Fail(ZAFO_ERR_SOUND_CARD_TAKEN);

    const auto gate = std::make_shared<CallbackGate>();
    const auto observer = [=](Bytes audio) {
        return gate->Run([&] {
            if (callback)
                callback(reinterpret_cast<const char*>(audio.data()), static_cast<uint32_t>(audio.size()),
                         user);
        });
    };
    const bool wavePath = GetGlobalCtrl().GetLocalConfigByte1() != 0;
    broadcast.running = {gate, wavePath ? StartWaveCast(observer) : StartIntercomCast(observer)};
    return broadcast.running.capture != nullptr;
}

bool ClientAudioStop() {
    if (!CheckInUse()) return Failure();
    StopCapture();
    for (const auto& session : CVoiceCastEngine::All())
        session->CloseSelf();
    return true;
}

std::optional<int32_t> AddDVR(int32_t userId, uint32_t command, uint32_t channelIndex) {
    // The broadcast is entered before the user is looked at, so a refused user leaves it in use too.
    const std::optional<Device> device = Device::Find(userId);
    const std::optional<int32_t> handle =
        device ? StartSession<CVoiceCastEngine>(*device, command, channelIndex) : Failure();
    if (!handle) TheBroadcast().used = true;
    return handle;
}

bool DelDVR(int32_t userId) {
    if (!CheckInUse()) return Failure();
    SessionTable::Of(ModuleId::VoiceCast).ForceCloseUserSessions(userId);
    return true;
}

bool DelDVRByHandle(int32_t handle) {
    if (!CheckInUse()) return Failure();
    // The table doesn't know that the capture alone puts the module in use.
    if (static_cast<uint32_t>(handle) >= CVoiceCastEngine::kMaxSessions) return Fail(ZAFO_ERR_PARAMETER);
    return CVoiceCastEngine::Stop(handle);
}

}  // namespace quorvex
