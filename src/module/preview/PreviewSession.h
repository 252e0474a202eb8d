// One live view. It leads the stream from its links to the player, the save and the callbacks, and keeps
// the links up.
#pragma once

#include "base/baseengine/BaseModule.h"
#include "base/codec/QosOperate.h"
#include "base/protocol/rtsp/RtpDeframer.h"
#include "base/session/DeviceSession.h"
#include "module/preview/LinkWatch.h"
#include "module/preview/PreviewLinks.h"
#include "module/preview/PreviewPlayer.h"
#include "module/preview/SharedPushLink.h"
#include "module/preview/StreamDelivery.h"
#include "module/preview/StreamSaver.h"

namespace quorvex {

class CNetPreviewSession : public CDeviceSession {
public:
    enum class Origin { Application, Device };

    explicit CNetPreviewSession(const Device& device, Origin origin = Origin::Application)
        : CDeviceSession(device), m_origin(origin) {}

    bool Start(const PREVIEW_PARA& para);
    // For a live view that a device started; PushPreview.h has the rules. Either of the first two sets up
    // all that can fail, and the device's connection follows.
    bool StartPush(const PREVIEW_PARA_EX& para);
    bool RestartPush(const PREVIEW_PARA_EX& para);
    bool TakePushLink(const PREVIEW_PARA_EX& para, Socket& socket);

    bool IsPush() const { return m_origin == Origin::Device; }
    int32_t Channel() const { return m_channel; }
    PreviewLinks& Links() { return m_links; }
    PreviewPlayer& Player() { return m_player; }

    bool SetRealDataCallBack(ZAFO_REAL_DATA_CALLBACK callback, void* user);
    bool SetStandardDataCallBack(ZAFO_REAL_DATA_CALLBACK callback, void* user);
    bool SaveRealData(const char* path, uint32_t saveType);
    bool StopSaveRealData() { return m_saver.StopSaveRealData(); }
    bool CapturePicture(const char* path) { return m_player.CapturePicture(path, IsReconnecting()); }

private:
    void SessionStop() override;

    bool MainPreview();
    void AysoNonBlockThread();
    bool PrepareToRecv(const StreamFormat& format);
    bool BeginStream(const StreamFormat& format, bool countsSilence);
    bool Receive();

    bool PreviewRecvCallBack(Bytes block);
    [[gnu::noinline]] bool TakeBlockSteps(Bytes block);
    void OnFramedPacket(Bytes packet);
    void OnPushDatagram(Bytes datagram, bool shown);

    void StartWatch();
    void TimeoutCallBack();
    void Reconnect();
    bool RelinkToDvr();
    bool IsReconnecting() { return m_links.CommandLink().IsReconnecting(); }

    bool PreparePush(const PREVIEW_PARA_EX& para, bool again);
    bool JoinSharedLink(const PREVIEW_PARA_EX& para);
    bool CreateQosConvert();
    void UnlinkPush();

    const Origin m_origin;
    PREVIEW_PARA m_PreviewPara;
    std::atomic<int32_t> m_channel = -1;
    std::atomic<bool> m_rtspCapable = false;

    // The player, the saver and the watch turn their steps; the session the stream's own way.
    BlockSteps m_steps;
    PreviewPlayer m_player{*this, m_steps};
    StreamSaver m_saver{*this, m_steps};
    StreamDelivery m_delivery{*this};
    // These two and the QoS pair change only while no link delivers.
    StreamFormat::Carrier m_carrier = StreamFormat::Carrier::CommandLink;
    std::optional<RtpDeframer> m_deframer;  // for a standard stream on the command link
    LinkWatch m_watch{*this, m_steps};
    std::shared_ptr<CQosOperate> m_qos;
    bool m_usesQos = false;

    std::mutex m_pushLock;  // held while a device's links are set up or taken down
    std::unique_ptr<PushLinkShare> m_share;
    PreviewLinks m_links{*this};
};

using CNetPreviewEngine = CBaseModule<CNetPreviewSession, ModuleId::Preview>;

}  // namespace quorvex
