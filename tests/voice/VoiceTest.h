#pragma once

#include <quorvex/callbacks.h>
#include <quorvex/voice.h>

#include "support/DeviceTest.h"

namespace quorvex::test {

constexpr uint32_t kAudioType = 0x110044;
constexpr uint32_t kTalk = 0x111030;
constexpr uint32_t kOldTalk = 0x30500;

// What a data callback has heard from each side.
struct Ear {
    static void ZAFO_CALL Hear(int32_t handle, const char* data, uint32_t length, uint32_t source,
                               void* user) {
        Ear& ear = *static_cast<Ear*>(user);
        if (ear.onAudio) ear.onAudio(handle);
        (source == 0 ? ear.microphone : ear.device).Add(Wire(data, length));
    }

    static void ZAFO_CALL HearBroadcast(const char* data, uint32_t length, void* user) {
        Hear(-1, data, length, 0, user);
    }

    std::function<void(int32_t handle)> onAudio;
    Recorder<Wire> microphone;
    Recorder<Wire> device;
};

class VoiceTest : public DeviceTest {
protected:
    VoiceTest() {
        device.Hold(kTalk);
        device.Hold(kOldTalk);
    }

    void TearDown() override {
        UseWavePath(false);
        DeviceTest::TearDown();
    }

    static void UseWavePath(bool wave) {
        ZAFO_DVR_LOCAL_SETTINGS settings{};
        settings.byWaveAudio = wave;
        ZAFO_DVR_SetSDKLocalConfig(&settings);
    }

    void SetAudioType(uint8_t type) { device.Reply(kAudioType, Wire(8).U8(0, type)); }

    static ZAFO_BOOL Send(int32_t talk, const Wire& frame) {
        return ZAFO_DVR_VoiceComSendData(talk, reinterpret_cast<const char*>(frame.data()), frame.Size32());
    }

    // A block of the newer link.
    static Wire Block(const Wire& audio) { return Packet(Words({1}) + audio); }

    sim::Connection& AddListener(uint8_t type) {
        SetAudioType(type);
        Valid(ZAFO_DVR_AddDVR_V30(user, 1));
        return device.WaitForLink(kTalk);
    }

    Ear ear;
    Ear otherEar;
};

using Wires = std::vector<Wire>;

}  // namespace quorvex::test
