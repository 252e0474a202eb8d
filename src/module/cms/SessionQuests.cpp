#include "module/cms/SessionQuests.h"

#include <algorithm>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/UserCtrl.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/alarm/AlarmSession.h"
#include "module/cms/PushCommands.h"
#include "module/longcfg/LongCfgSession.h"
#include "module/messcallback/MsgCallBack.h"
#include "module/preview/PushPreview.h"
#include "module/query/NetSearch.h"
#include "module/screenpic/PicView.h"
#include "module/transfer/NetFormat.h"
#include "module/transfer/NetSerial.h"
#include "module/transfer/NetUpgrade.h"
#include "module/vod/VodSession.h"
#include "module/voice/VoiceTalkSession.h"

namespace quorvex {
namespace {

constexpr uint8_t kUpgradeResumes = 1;
constexpr uint8_t kUpgradeStartsOver = 2;

// Answers a request that was too short for what has been read, or that names nobody.
bool Admit(Quest& quest, bool whole, int32_t userId, Bytes refusal = {}) {
    if (!whole) return quest.Answer(QuestStatus::BadLength, refusal);
    return CheckUserIndex(userId) || quest.Answer(QuestStatus::UnknownUser, refusal);
}

// The answer that hands the connection over. Once accepted, the session is the application's: a device that
// is gone before it reads the answer is the session's lost link, which its own link then reports.
bool HandOver(Quest& quest, QuestStatus status, Bytes body = {}) {
    quest.Answer(status, body);
    return status == QuestStatus::Accepted;
}

QuestStatus StatusOf(int32_t callbackResult) {
    return callbackResult == 0 ? QuestStatus::Accepted : QuestStatus::SessionRefused;
}

void Finish(Quest& quest, const char* handler, bool linked) {
    if (!linked) quest.Answer(QuestStatus::Failed);
    LogInfo("%s out nRet[%d]", handler, linked ? 0 : -1);
}

struct SessionName {
    int32_t userId;
    int32_t handle;
};

std::optional<SessionName> ReadSessionName(Quest& quest, Bytes refusal = {}) {
    ByteReader body(quest.Body());
    const SessionName name{.userId = body.I32(), .handle = body.U16()};
    if (!Admit(quest, body.Ok(), name.userId, refusal)) return std::nullopt;
    return name;
}

template <typename Start>
void Attach(Quest& quest, const char* handler, Start start) {
    const std::optional<SessionName> name = ReadSessionName(quest);
    const AcceptLink accept = [&] { return HandOver(quest, QuestStatus::Accepted); };
    Finish(quest, handler, name && start(name->userId, name->handle, quest.socket, accept));
}

void AttachSearch(Quest& quest, const char* handler) {
    Attach(quest, handler, [&](int32_t userId, int32_t handle, Socket& socket, const AcceptLink& accept) {
        const std::optional<SearchKind> kind = SearchKindOfDeviceLink(quest.Command());
        const bool linked = kind && Start3GSearch(userId, handle, *kind, socket, accept);
        if (!linked) LogError("Start3GSearch failed!");
        LogDebug("2010-11-04*File search finish : %d!", linked ? 0 : -1);
        return linked;
    });
}

Buffer UpgradeReply(bool resumes) {
    return ByteWriter().U8(resumes ? kUpgradeResumes : kUpgradeStartsOver).Zeros(3).Take();
}

Buffer PreviewReply(int32_t handle) {
    return ByteWriter().U16(static_cast<uint16_t>(handle)).Zeros(2).Take();
}

// False for a length out of range.
bool ReadHead(ByteReader& body, size_t length, Buffer& head) {
    const Bytes bytes = body.Take(length);
    head.assign(bytes.begin(), bytes.end());
    return length <= kLongestStreamHead;
}

bool ReadPreview(const Quest& quest, PREVIEW_PARA_EX& para) {
    ByteReader body(quest.Body());
    para.udp = quest.Command() == kPushPreviewUdp;
    para.userId = body.At(4).I32();
    para.channel = body.At(8).U16();
    para.streamType = body.At(10).U8();
    if (body.At(11).U8() != 0) para.reconnectHandle = body.At(12).U16();
    para.udpPort = body.At(14).U16();
    para.qos = body.At(16).U8();
    para.requestForm = body.At(17).U8();
    para.key = body.At(20).U32();
    const size_t headLength = body.At(24).U16();
    return headLength > 0 && ReadHead(body.At(28), headLength, para.head) && body.Ok();
}

int32_t OfferPreview(const PREVIEW_PARA_EX& para, int32_t handle) {
    ZAFO_DVR_LIVE_VIEW_OFFER offer{};
    offer.dwChannel = static_cast<uint32_t>(para.channel);
    offer.byLinkMode = para.udp;
    offer.byStreamType = static_cast<uint8_t>(para.streamType);
    offer.byField6 = para.requestForm;
    offer.dwRequestID = para.key;
    return GetMsgCallBackInstance().InvokePreviewResponseCallBack(para.userId, handle, offer);
}

bool StartPreview(Quest& quest, const PREVIEW_PARA_EX& para) {
    const bool again = para.reconnectHandle.has_value();
    const bool allowed = GetGlobalCtrl().GetReconnect().enabled;
    if (again && !allowed) return quest.Answer(QuestStatus::ReconnectionOff, PreviewReply(-1));

    const std::optional<int32_t> started = Preview3GStart(para, quest.socket, [&](int32_t handle) {
        LogInfo("2010-11-10 success,reconnect: %d,bSupportReconnect = %d, nIndex = %d!", again, allowed,
                handle);
        const QuestStatus status = again ? QuestStatus::Accepted : StatusOf(OfferPreview(para, handle));
        LogInfo("2010-11-10 bReconnect: %d,bSupportReconnect = %d, nIndex = %d,status = %d!", again, allowed,
                handle, static_cast<int>(status));
        return HandOver(quest, status, PreviewReply(handle));
    });
    if (started) return true;
    LogError("2010-11-10 failed bReconnect: %d,bSupportReconnect = %d, nIndex = %d!", again, allowed,
             para.reconnectHandle.value_or(-1));
    return quest.Answer(QuestStatus::Failed, PreviewReply(para.reconnectHandle.value_or(-1)));
}

// Leaves the reader behind the stream head.
bool ReadPlaybackByName(ByteReader& body, RecordingFacts& facts, ZAFO_DVR_PLAYBACK_OFFER& offer) {
    offer.byKind = ZAFO_PLAYBACK_OFFER_BY_NAME;
    body.At(4).CopyTo(MutableBytesOf(offer.uRecording.sFileName));
    facts.totalSize = body.At(104).U32();
    facts.totalTime = body.At(108).U32();
    facts.totalFrames = body.At(112).U32();
    const size_t headLength = body.At(116).U16();
    return ReadHead(body.At(120), headLength, facts.head);
}

ZAFO_DVR_TIME_WORDS ReadTime(ByteReader& body) {
    return {body.U32(), body.U32(), body.U32(), body.U32(), body.U32(), body.U32()};
}

void ReadPlaybackByTime(ByteReader& body, RecordingFacts& facts, ZAFO_DVR_PLAYBACK_OFFER& offer) {
    offer.byKind = ZAFO_PLAYBACK_OFFER_BY_TIME;
    offer.uRecording.struByTime.dwChannel = body.At(4).U16();
    offer.uRecording.struByTime.struStartTime = ReadTime(body.At(8));
    offer.uRecording.struByTime.struStopTime = ReadTime(body.At(32));
    facts.totalSize = body.At(56).U32();
    facts.head.resize(std::min<size_t>(body.At(64).U32(), kLongestStreamHead));
}

bool ReadPlayback(const Quest& quest, VOD_PARA_EX& para, ZAFO_DVR_PLAYBACK_OFFER& offer) {
    ByteReader body(quest.Body());
    const bool numbered = quest.Version() >= kVersionWithRequestId;
    const bool byName = quest.Command() == kPushPlayByName;
    para.command = byName ? kCommandPlayByName : kCommandPlayByTime;
    para.userId = body.I32();
    if (byName) {
        if (!ReadPlaybackByName(body, para.facts, offer)) return false;
        if (numbered) offer.dwRequestID = body.U32();
    } else {
        ReadPlaybackByTime(body, para.facts, offer);
        if (numbered) offer.dwRequestID = body.At(80).U32();
    }
    return body.Ok();
}

}  // namespace

void ProcessSerialQuest(Quest& quest) {
    Attach(quest, __func__, Serial3GStart);
}

void ProcessFormatQuest(Quest& quest) {
    Attach(quest, __func__, Format3GStart);
}

void ProcessLogSearchQuest(Quest& quest) {
    AttachSearch(quest, __func__);
}

void ProcessFileSearchQuest(Quest& quest) {
    AttachSearch(quest, __func__);
}

void ProcessLongCfgQuest(Quest& quest) {
    Attach(quest, __func__, LongCfg3GStart);
}

void ProcessUpgradeQuest(Quest& quest) {
    const Buffer refusal = UpgradeReply(false);
    const std::optional<SessionName> name = ReadSessionName(quest, refusal);
    if (!name) return;
    const bool linked = Upgrade3GStart(name->userId, name->handle, quest.socket, [&](uint32_t resumeOffset) {
        return HandOver(quest, QuestStatus::Accepted, UpgradeReply(resumeOffset != 0));
    });
    if (!linked) quest.Answer(QuestStatus::Failed, refusal);
    LogInfo("ProcessUpgradeQuest out nRet[%d], nUpgradeHandle[%d], nUserID[%d]", linked ? 0 : -1,
            name->handle, name->userId);
}

void ProcessPreviewQuest(Quest& quest) {
    PREVIEW_PARA_EX para;
    const bool whole = ReadPreview(quest, para);
    Finish(quest, __func__, Admit(quest, whole, para.userId, PreviewReply(-1)) && StartPreview(quest, para));
}

void ProcessPlayBackQuest(Quest& quest) {
    VOD_PARA_EX para{};
    ZAFO_DVR_PLAYBACK_OFFER offer{};
    const bool whole = ReadPlayback(quest, para, offer);
    const auto accept = [&](int32_t handle) {
        return HandOver(quest, StatusOf(GetMsgCallBackInstance().InvokePlaybackResponseCallBack(
                                   para.userId, handle, offer)));
    };
    Finish(quest, __func__, Admit(quest, whole, para.userId) && VOD3GStart(para, quest.socket, accept));
}

void ProcessVoiceQuest(Quest& quest) {
    ByteReader body(quest.Body());
    const int32_t userId = body.I32();
    const uint8_t channel = body.At(4).U8();
    const uint8_t audioType = body.At(8).U8();
    const auto accept = [&](int32_t handle) {
        return HandOver(quest, StatusOf(GetMsgCallBackInstance().InvokeVoiceResponseCallBack(
                                   userId, handle, channel, audioType)));
    };
    Finish(quest, __func__,
           Admit(quest, body.Ok(), userId) &&
               VoiceTalk3GStart(userId, quest.Command(), audioType, quest.socket, accept));
}

void ProcessAlarmSetupQuest(Quest& quest) {
    ByteReader body(quest.Body());
    const int32_t userId = body.I32();
    const auto accept = [&](int32_t handle) {
        return HandOver(quest,
                        StatusOf(GetMsgCallBackInstance().InvokeAlarmSetupResponseCallBack(userId, handle)));
    };
    Finish(quest, __func__,
           Admit(quest, body.Ok(), userId) && Alarm3GStart(userId, quest.Command(), quest.socket, accept));
}

void ProcessPicViewQuest(Quest& quest) {
    ByteReader body(quest.Body());
    ZAFO_DVR_PICTURE_VIEW_OFFER offer{};
    offer.lUserID = body.At(4).I32();
    offer.wField24 = body.At(8).U16();
    body.At(12).CopyTo(offer.byField4);
    offer.wDataLength = std::min<uint16_t>(body.At(46).U16(), sizeof offer.byData);
    CopyBytes(offer.byData, body.At(48).Take(offer.wDataLength));
    const auto accept = [&](int32_t handle) {
        offer.lHandle = handle;
        return HandOver(quest, StatusOf(GetMsgCallBackInstance().InvokePicViewResponseCallBack(offer)));
    };
    Finish(quest, __func__,
           Admit(quest, body.Ok(), offer.lUserID) && PicView3GStart(offer.lUserID, quest.socket, accept));
}

}  // namespace quorvex
