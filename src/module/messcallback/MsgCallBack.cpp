#include "module/messcallback/MsgCallBack.h"

#include "base/error/LastError.h"
#include "base/globalcontrol/Lifecycle.h"

namespace quorvex {
namespace {

const ServiceRegistration kRegistration(Service::MessageCallbacks,
                                        {.stop = [] { GetMsgCallBackInstance().ForgetAll(); }});

template <typename Function, typename... Arguments>
int32_t Ask(const CallbackSlot<Function>& slot, Arguments... arguments) {
    int32_t answer = MsgCallBack::kNoCallBack;
    slot.Call([&](Function callback, void* user) { answer = callback(arguments..., user); });
    return answer;
}

}  // namespace

MsgCallBack& GetMsgCallBackInstance() {
    static auto& instance = *new MsgCallBack;
    return instance;
}

// Waits, as the other setters do, for the deliveries that may still use the old form's user value.
template <typename Callback>
void MsgCallBack::SetForm(Callback callback, MessageForm form) {
    m_gate.Guard([&] { m_form = callback ? std::move(form) : nullptr; });
    m_gate.Drain(&m_form);
}

void MsgCallBack::SetMessCallBack(ZAFO_MESSAGE_BY_ADDRESS_CALLBACK callback) {
    SetForm(callback, [=](const ALARM_MSG_HEADER& header, const void* buffer, uint32_t length) {
        callback(header.command, header.deviceAddress, buffer, length);
    });
}

void MsgCallBack::SetMessCallBackEx(ZAFO_MESSAGE_BY_USER_ID_CALLBACK callback) {
    SetForm(callback, [=](const ALARM_MSG_HEADER& header, const void* buffer, uint32_t length) {
        callback(header.command, header.userId, buffer, length);
    });
}

void MsgCallBack::SetMessCallBackNew(ZAFO_MESSAGE_WITH_PORT_CALLBACK callback) {
    SetForm(callback, [=](const ALARM_MSG_HEADER& header, const void* buffer, uint32_t length) {
        callback(header.command, header.deviceAddress, buffer, length, header.devicePort);
    });
}

void MsgCallBack::SetMessageCallBack(ZAFO_MESSAGE_WITH_USER_CALLBACK callback, void* user) {
    SetForm(callback, [=](const ALARM_MSG_HEADER& header, const void* buffer, uint32_t length) {
        callback(header.command, header.deviceAddress, buffer, length, user);
    });
}

void MsgCallBack::SetMessageCallBackV30(ZAFO_MESSAGE_CALLBACK callback, void* user) {
    SetForm(callback, [=](const ALARM_MSG_HEADER& header, const void* buffer, uint32_t length) {
        callback(header.command, &header.alarmer, buffer, length, user);
    });
}

void MsgCallBack::SetRegisterCallBack(ZAFO_REGISTER_CALLBACK callback, void* user) {
    m_register.Set(callback, user);
}

void MsgCallBack::SetPreviewResponseCallBack(ZAFO_LIVE_VIEW_OFFER_CALLBACK callback, void* user) {
    m_preview.Set(callback, user);
}

void MsgCallBack::SetPlaybackResponseCallBack(ZAFO_PLAYBACK_OFFER_CALLBACK callback, void* user) {
    m_playback.Set(callback, user);
}

void MsgCallBack::SetVoiceResponseCallBack(ZAFO_VOICE_OFFER_CALLBACK callback, void* user) {
    m_voice.Set(callback, user);
}

void MsgCallBack::SetAlarmSetupResponseCallBack(ZAFO_ALARM_OFFER_CALLBACK callback, void* user) {
    m_alarmSetup.Set(callback, user);
}

void MsgCallBack::SetPicViewResponseCallBack(ZAFO_PICTURE_VIEW_OFFER_CALLBACK callback, void* user) {
    m_picView.Set(callback, user);
}

void MsgCallBack::ForgetAll() {
    SetMessCallBack(nullptr);
    m_register.Set(nullptr);
    m_preview.Set(nullptr);
    m_playback.Set(nullptr);
    m_voice.Set(nullptr);
    m_alarmSetup.Set(nullptr);
    m_picView.Set(nullptr);
}

bool MsgCallBack::DeliverAlarmMessage(const ALARM_MSG_HEADER& header, Bytes message) {
    if (!message.data()) return Fail(ZAFO_ERR_PARAMETER);
    MessageForm form;
    const auto read = [&] { form = m_form; };
    const CallbackGate::Pass pass(m_gate, &m_form, read);
    if (form) form(header, message.data(), static_cast<uint32_t>(message.size()));
    return true;
}

int32_t MsgCallBack::InvokeRegisterCallBack(int32_t userId, const ZAFO_DVR_PUSH_DEVICE_INFO& device,
                                            ZAFO_DVR_PUSH_HEARTBEAT_PARAM* heartbeat) {
    return Ask(m_register, userId, &device, heartbeat);
}

int32_t MsgCallBack::InvokePreviewResponseCallBack(int32_t userId, int32_t handle,
                                                   const ZAFO_DVR_LIVE_VIEW_OFFER& offer) {
    return Ask(m_preview, userId, handle, &offer);
}

int32_t MsgCallBack::InvokePlaybackResponseCallBack(int32_t userId, int32_t handle,
                                                    const ZAFO_DVR_PLAYBACK_OFFER& offer) {
    return Ask(m_playback, userId, handle, &offer);
}

int32_t MsgCallBack::InvokeVoiceResponseCallBack(int32_t userId, int32_t handle, uint32_t channel,
                                                 uint8_t audioType) {
    return Ask(m_voice, userId, handle, channel, audioType);
}

int32_t MsgCallBack::InvokeAlarmSetupResponseCallBack(int32_t userId, int32_t handle) {
    return Ask(m_alarmSetup, userId, handle);
}

int32_t MsgCallBack::InvokePicViewResponseCallBack(const ZAFO_DVR_PICTURE_VIEW_OFFER& offer) {
    return Ask(m_picView, &offer);
}

}  // namespace quorvex
