// The application's callbacks for device messages and for devices that register themselves.
// All run on the calling thread, so hold no lock. A session delivers from inside its gate:
//     Gate().Run([&] { GetMsgCallBackInstance().DeliverAlarmMessage(header, message); });
#pragma once

#include <quorvex/callbacks.h>

#include <functional>

#include "base/baseengine/CallbackSlot.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

struct ALARM_MSG_HEADER {
    int32_t command;
    int32_t userId;  // -1 when a listening server knows none
    char deviceAddress[128];
    char connectionAddress[128];
    uint16_t devicePort;
    uint16_t connectionPort;
    ZAFO_DVR_ALARMER_INFO alarmer;
};

class MsgCallBack {
public:
    // Each of these replaces whichever form was set.
    void SetMessCallBack(ZAFO_MESSAGE_BY_ADDRESS_CALLBACK callback);
    void SetMessCallBackEx(ZAFO_MESSAGE_BY_USER_ID_CALLBACK callback);
    void SetMessCallBackNew(ZAFO_MESSAGE_WITH_PORT_CALLBACK callback);
    void SetMessageCallBack(ZAFO_MESSAGE_WITH_USER_CALLBACK callback, void* user);
    void SetMessageCallBackV30(ZAFO_MESSAGE_CALLBACK callback, void* user);

    void SetRegisterCallBack(ZAFO_REGISTER_CALLBACK callback, void* user);
    void SetPreviewResponseCallBack(ZAFO_LIVE_VIEW_OFFER_CALLBACK callback, void* user);
    void SetPlaybackResponseCallBack(ZAFO_PLAYBACK_OFFER_CALLBACK callback, void* user);
    void SetVoiceResponseCallBack(ZAFO_VOICE_OFFER_CALLBACK callback, void* user);
    void SetAlarmSetupResponseCallBack(ZAFO_ALARM_OFFER_CALLBACK callback, void* user);
    void SetPicViewResponseCallBack(ZAFO_PICTURE_VIEW_OFFER_CALLBACK callback, void* user);

    void ForgetAll();

    // Fails only for a message without a buffer.
    bool DeliverAlarmMessage(const ALARM_MSG_HEADER& header, Bytes message);

    // These return the callback's result, or kNoCallBack.
    static constexpr int32_t kNoCallBack = -1;
    int32_t InvokeRegisterCallBack(int32_t userId, const ZAFO_DVR_PUSH_DEVICE_INFO& device,
                                   ZAFO_DVR_PUSH_HEARTBEAT_PARAM* heartbeat);
    int32_t InvokePreviewResponseCallBack(int32_t userId, int32_t handle,
                                          const ZAFO_DVR_LIVE_VIEW_OFFER& offer);
    int32_t InvokePlaybackResponseCallBack(int32_t userId, int32_t handle,
                                           const ZAFO_DVR_PLAYBACK_OFFER& offer);
    int32_t InvokeVoiceResponseCallBack(int32_t userId, int32_t handle, uint32_t channel, uint8_t audioType);
    int32_t InvokeAlarmSetupResponseCallBack(int32_t userId, int32_t handle);
    int32_t InvokePicViewResponseCallBack(const ZAFO_DVR_PICTURE_VIEW_OFFER& offer);

private:
    // One of the five forms, bound to its callback.
    using MessageForm =
        std::function<void(const ALARM_MSG_HEADER& header, const void* buffer, uint32_t length)>;

    template <typename Callback>
    void SetForm(Callback callback, MessageForm form);

    // Never closed; it marks the threads that are inside a callback, and lets a setter wait for the calls
    // of what it replaces.
    CallbackGate m_gate;
    MessageForm m_form;  // changes under the gate's lock
    CallbackSlot<ZAFO_REGISTER_CALLBACK> m_register{m_gate};
    CallbackSlot<ZAFO_LIVE_VIEW_OFFER_CALLBACK> m_preview{m_gate};
    CallbackSlot<ZAFO_PLAYBACK_OFFER_CALLBACK> m_playback{m_gate};
    CallbackSlot<ZAFO_VOICE_OFFER_CALLBACK> m_voice{m_gate};
    CallbackSlot<ZAFO_ALARM_OFFER_CALLBACK> m_alarmSetup{m_gate};
    CallbackSlot<ZAFO_PICTURE_VIEW_OFFER_CALLBACK> m_picView{m_gate};
};

MsgCallBack& GetMsgCallBackInstance();

}  // namespace quorvex
