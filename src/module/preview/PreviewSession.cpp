#include "module/preview/PreviewSession.h"

#include "base/baseengine/Exceptions.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/Logon.h"
#include "jorm/Period.h"
#include "module/preview/ExchangeProxy.h"
#include "module/preview/StreamRequest.h"

namespace quorvex {
namespace {

using Carrier = StreamFormat::Carrier;

constexpr uint32_t kCommandLiveViewKeepAlive = 0x30006;

}  // namespace

bool CNetPreviewSession::Start(const PREVIEW_PARA& para) {
    LogInfo("[%d]PreviewStartchan[%d], AllocSession, UserID[%d]", Handle(), para.channel, GetUserID());
    if (!GetDevice().CheckLoggedIn()) return Failure();
    const DeviceFacts& device = GetDevice().Facts();
    const std::optional<uint32_t> mode = PreparePreviewMode(para, device);
    if (!mode) return Failure();

    m_PreviewPara = para;
    m_PreviewPara.nPreviewMode = *mode;
    m_channel = para.channel;
    m_rtspCapable = IsRtspCapable(device, para.streamType);
    m_player.Configure(para);
    m_delivery.SetStartCallBack(para.dataCallback, para.user);

    if (!(para.blocking ? MainPreview() : StartWorker([this] { AysoNonBlockThread(); }))) {
        LogError("[%d]PreviewStart failed, UserID[%d]", Handle(), GetUserID());
        return Failure();
    }
    LogDebug("[%d] PreviewStart out", Handle());
    return true;
}

bool CNetPreviewSession::MainPreview() {
    const std::optional<StreamFormat> format = m_links.Open(m_PreviewPara);
    if (!format || !m_player.Begin(format->head) || !PrepareToRecv(*format)) return Failure();
    StartWatch();
    return true;
}

void CNetPreviewSession::AysoNonBlockThread() {
    if (!MainPreview() && !IsStopping()) {
        m_links.CloseLinks();
        m_player.ClosePreviewPlayer();
        PostException(ZAFO_EXCEPTION_LIVE_VIEW);
        LogDebug("userid[%d] Preview[%d] CommandThread callback exception", GetUserID(), Handle());
    }
    LogInfo("[%d] preview AysoNonBlockThread thread exit", Handle());
}

bool CNetPreviewSession::PrepareToRecv(const StreamFormat& format) {
    if (BeginStream(format, true)) return Receive();
    // Not the session's own, which the stop that follows a failed start would drop.
    quorvex::PostException(ZAFO_EXCEPTION_LIVE_VIEW, GetUserID(), Handle());
    return Failure();
}

bool CNetPreviewSession::BeginStream(const StreamFormat& format, bool countsSilence) {
    m_carrier = format.carrier;
    m_deframer.reset();
    if (format.standard && format.carrier == Carrier::CommandLink)
        m_deframer.emplace(RtpDeframer::Markers::PrivateOrDollar, Handle());
    m_watch.Begin(countsSilence);
    m_saver.Begin(format);
    const bool begun = m_delivery.Begin(format);
    const bool asItIs = !m_deframer && m_carrier != Carrier::PushDatagrams && m_delivery.HandsOnAsItIs();
    m_steps.Turn(BlockSteps::Step::OtherWay, !asItIs);
    return begun;
}

// Inline in the link's handler, since every block of a live view comes this way. True: a live view's link
// is of use until it is closed. Each way ends in a call, so that the handler makes it by a jump and needs no
// frame of its own.
[[gnu::always_inline]] inline bool CNetPreviewSession::PreviewRecvCallBack(Bytes block) {
    // A private stream for the data callbacks alone, with no player, no save and no news for the watch,
    // looks no further.
    if (m_steps.TakesNone()) return m_delivery.DeliverPrivateData(block);
    return TakeBlockSteps(block);
}

bool CNetPreviewSession::TakeBlockSteps(Bytes block) {
    m_watch.OnData();
    if (m_deframer) {
        m_deframer->ProcTcpData(block, [this](Bytes packet) { OnFramedPacket(packet); });
    } else if (m_carrier == Carrier::PushDatagrams) {
        OnPushDatagram(block, true);
    } else {
        m_player.InputDataToPlayer(block);
        m_saver.WriteSaveFile(block);
        m_delivery.DeliverStreamData(block);
    }
    return true;
}

bool CNetPreviewSession::Receive() {
    // The watch does the counting, so no silence counts for the link.
    const auto onSilence = [this] {
        m_watch.OnSilence(IsReconnecting());
        return false;
    };
    if (!m_links.Receive(m_carrier, [this](Bytes block) { return PreviewRecvCallBack(block); },
                         {.onLost = [this](uint32_t error) { m_watch.OnError(error); },
                          .onSilence = onSilence,
                          .silence = SilenceKind::LiveView})) {
        return Failure();
    }
    LogDebug("[%d]preview PrepareToRecv return ok", Handle());
    return true;
}

void CNetPreviewSession::OnFramedPacket(Bytes packet) {
    m_delivery.DeliverStreamData(packet);
    m_saver.WriteSaveFile(packet);
    m_player.InputDataToPlayer(packet);
}

void CNetPreviewSession::StartWatch() {
    // A live view runs on without a watch if none can be had.
    GetExchangeProxy().RigisterCommandIndex(Handle(), [this, owner = weak_from_this()] {
        if (const auto keptAlive = owner.lock()) TimeoutCallBack();
    });
}

void CNetPreviewSession::TimeoutCallBack() {
    if (IsStopping()) return;
    const bool mayReconnect = !IsPush() && GetGlobalCtrl().GetReconnect().enabled;
    switch (m_watch.Tick(mayReconnect, IsReconnecting())) {
    case LinkWatch::Action::None: break;
    case LinkWatch::Action::KeepAlive: m_links.SendCommandOnLink(kCommandLiveViewKeepAlive); break;
    case LinkWatch::Action::ReportLoss: PostException(ZAFO_EXCEPTION_LIVE_VIEW); break;
    case LinkWatch::Action::Reconnect: Reconnect(); break;
    }
}

// Only the watch reports a loss. Without a thread the next full count of ticks tries again.
void CNetPreviewSession::Reconnect() {
    LogInfo("[%d] start preview  reConnectThread.", Handle());
    const RelinkRules rules{.kind = "preview",
                            .reconnecting = ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTING,
                            .reconnected = ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTED,
                            .oncePerSecond = true,
                            .onReconnected = [this] {
                                m_watch.AwaitFirstReport();
                                LogInfo("[%d] asco preview HeartThread exit", Handle());
                            }};
    m_links.CommandLink().Relink(rules, [this] { return RelinkToDvr(); });
}

// The player stays, whatever becomes of the attempt.
bool CNetPreviewSession::RelinkToDvr() {
    m_links.CloseLinks();
    LogError("[%d] asco preview start RelinkToDvr!", Handle());
    if (GetDevice().CheckLoggedIn()) RefreshAddress(GetDevice().Login());

    const std::optional<StreamFormat> format = m_links.Open(m_PreviewPara);
    if (!format) return false;
    m_player.Continue(format->head);
    if (!PrepareToRecv(*format)) {
        m_links.CloseLinks();
        return false;
    }
    LogDebug("[%d] asco preview reconnect success", Handle());
    return true;
}

bool CNetPreviewSession::SetRealDataCallBack(ZAFO_REAL_DATA_CALLBACK callback, void* user) {
    return m_delivery.SetRealDataCallBack(callback, user);
}

bool CNetPreviewSession::SetStandardDataCallBack(ZAFO_REAL_DATA_CALLBACK callback, void* user) {
    if (!m_rtspCapable && !m_delivery.IsStandard()) return Fail(ZAFO_ERR_CALL_ORDER);
    m_delivery.SetStandardDataCallBack(callback, user);
    return true;
}

bool CNetPreviewSession::SaveRealData(const char* path, uint32_t saveType) {
    if (!CheckFileName(path)) return Failure();
    if (IsReconnecting()) return Fail(ZAFO_ERR_CALL_ORDER);
    return m_saver.SaveRealData(path, saveType);
}

void CNetPreviewSession::SessionStop() {
    LogDebug("[%d] NetPreview SessionStop in", Handle());
    m_links.CloseLinks();
    m_watch.Wake();
    JoinWorkers();
    {
        const std::lock_guard lock(m_pushLock);
        UnlinkPush();
    }
    // Only now, since a worker may have been about to register.
    GetExchangeProxy().UnregisterCommandIndex(Handle());
    m_player.ClosePreviewPlayer();
    m_delivery.DeleteStreamConvert();
    m_saver.StopSaveRealData();
    LogDebug("[%d] NetPreview SessionStop out", Handle());
}

}  // namespace quorvex
