// A registered device that the simulator serves, and the application's answer to each session it offers.
#pragma once

#include "base/globalcontrol/GlobalCtrl.h"
#include "cms/CmsTest.h"

namespace quorvex::test {

class PushSessionTest : public CmsTest {
protected:
    struct Offer {
        int32_t handle;
        Wire record;
    };

    PushSessionTest() {
        device.Serve(Register());
        const ZAFO_DVR_PUSH_MODE_PARAM withoutSoundCard{.byUdpSharing = 2, .byApplicationAudio = 1};
        EXPECT_OK(ZAFO_DVR_SetPushModeParam(&withoutSoundCard));
        ZAFO_DVR_SetPreviewResponseCallBack(OnOffer<ZAFO_DVR_LIVE_VIEW_OFFER>, this);
        ZAFO_DVR_SetPlaybackResponseCallBack(OnOffer<ZAFO_DVR_PLAYBACK_OFFER>, this);
        ZAFO_DVR_SetVoiceResponseCallBack(OnVoice, this);
        ZAFO_DVR_SetAlarmSetupResponseCallBack(OnArming, this);
        ZAFO_DVR_SetPicViewResponseCallBack(OnPictureView, this);
    }

    ~PushSessionTest() override { GetGlobalCtrl().SetPushModeParam({.byUdpSharing = 2}); }

    // What an attach request names.
    Wire Name(int32_t handle) const { return Wire(6).U32(0, user).U16(4, handle); }

    static void ZAFO_CALL OnData(int32_t, uint32_t, const uint8_t* data, uint32_t size, void* recorder) {
        ByteRecorder::From(recorder).Add(data, size);
    }

    static void ZAFO_CALL OnAlarm(int32_t command, const ZAFO_DVR_ALARMER_INFO*, const void*, uint32_t,
                                  void* recorder) {
        Recorder<int32_t>::From(recorder).Add(command);
    }

    // Until the talk's audio reaches the device: what is sent before the link has been taken over is dropped.
    // Then the talk is stopped.
    static void ExpectAudioReaches(int32_t talk, sim::Connection& link) {
        const std::string audio(80, 'a');
        EXPECT_TRUE(Eventually([&] {
            ZAFO_DVR_VoiceComSendData(talk, audio.data(), 80);
            return !link.ReadSome(sim::Duration(20)).empty();
        }));
        EXPECT_OK(ZAFO_DVR_StopVoiceCom(talk));
        EXPECT_TRUE(link.WaitForClose());
    }

    // A remote configuration's report, by its type.
    static void ZAFO_CALL OnReport(int32_t, uint32_t type, const void*, uint32_t, void* recorder) {
        Recorder<int32_t>::From(recorder).Add(static_cast<int32_t>(type));
    }

    std::atomic<int32_t> verdict = 0;  // what the response callbacks return
    // With it, the response callbacks return only once `release` has a value.
    std::atomic<bool> holdOffers = false;
    Recorder<bool> release;
    Recorder<Offer> offers;
    ByteRecorder stream;
    Recorder<int32_t> alarms;

private:
    static int32_t Decide(void* context, int32_t handle, const Wire& record) {
        auto& self = *static_cast<PushSessionTest*>(context);
        self.offers.Add({handle, record});
        if (self.holdOffers) self.release.Next();
        return self.verdict;
    }
    template <typename Record>
    static int32_t ZAFO_CALL OnOffer(int32_t, int32_t handle, const Record* offer, void* context) {
        return Decide(context, handle, WireOf(*offer));
    }
    static int32_t ZAFO_CALL OnVoice(int32_t, int32_t handle, uint32_t channel, uint8_t type, void* context) {
        return Decide(context, handle, Words({channel, type}));
    }
    static int32_t ZAFO_CALL OnArming(int32_t, int32_t handle, void* context) {
        return Decide(context, handle, {});
    }
    static int32_t ZAFO_CALL OnPictureView(const ZAFO_DVR_PICTURE_VIEW_OFFER* offer, void* context) {
        return Decide(context, offer->lHandle, WireOf(*offer));
    }
};

}  // namespace quorvex::test
