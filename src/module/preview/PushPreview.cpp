#include "module/preview/PushPreview.h"

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/User.h"
#include "jorm/bytes/ByteReader.h"
#include "module/preview/PreviewSession.h"
#include "module/preview/StreamRequest.h"

namespace quorvex {
namespace {

using Carrier = StreamFormat::Carrier;

constexpr uint8_t kSharedUdpPort = 1;
constexpr uint8_t kRepairByQos = 1;
constexpr int32_t kQosMode = 1;
// A registration names no protocol, and without the private one the data callbacks would get nothing.
constexpr uint32_t kRegisteredDeviceProtocol = 0x0F0F;

StreamFormat FormatOf(const PREVIEW_PARA_EX& para, const DeviceFacts& device) {
    return {.carrier = para.udp ? Carrier::PushDatagrams : Carrier::CommandLink,
            .standard = ByteReader(para.head).At(8).LittleU16() == kStandardHeadType,
            .head = para.head,
            .deviceProtocol = device.pushMode ? kRegisteredDeviceProtocol : device.protocol};
}

std::shared_ptr<CNetPreviewSession> NewPreview(const Device& device, const PREVIEW_PARA_EX& para) {
    std::shared_ptr<CNetPreviewSession> started;
    const auto start = [&](CNetPreviewSession& session) {
        started = std::static_pointer_cast<CNetPreviewSession>(session.shared_from_this());
        return session.StartPush(para);
    };
    if (!CNetPreviewEngine::CreateWith(para.userId, start, device, CNetPreviewSession::Origin::Device))
        return Failure();
    return started;
}

// Anyone can connect and name a handle.
std::shared_ptr<CNetPreviewSession> MovedPreview(const PREVIEW_PARA_EX& para) {
    auto session = CNetPreviewEngine::Find(*para.reconnectHandle);
    if (!session) return Failure();
    if (!session->IsPush() || session->GetUserID() != para.userId) return Fail(ZAFO_ERR_CALL_ORDER);
    if (session->RestartPush(para)) return session;
    session->CloseSelf();
    return Failure();
}

}  // namespace

std::optional<int32_t> Preview3GStart(const PREVIEW_PARA_EX& para, Socket& socket,
                                      const AcceptPreview& accept) {
    const std::optional<Device> device = Device::Find(para.userId);
    if (!device) return Failure();
    const auto session = para.reconnectHandle ? MovedPreview(para) : NewPreview(*device, para);
    if (!session) return Failure();
    if (accept(session->Handle()) && session->TakePushLink(para, socket)) return session->Handle();
    session->CloseSelf();
    return Failure();
}

bool CNetPreviewSession::StartPush(const PREVIEW_PARA_EX& para) {
    const std::lock_guard lock(m_pushLock);
    if (!PreparePush(para, false)) return Failure();
    StartWatch();
    LogDebug("[%d] Preview3GStart out", Handle());
    return true;
}

bool CNetPreviewSession::RestartPush(const PREVIEW_PARA_EX& para) {
    const std::lock_guard lock(m_pushLock);
    if (IsStopping()) return Fail(ZAFO_ERR_CALL_ORDER);
    UnlinkPush();
    m_watch.ForgetLoss();
    return PreparePush(para, true);
}

bool CNetPreviewSession::PreparePush(const PREVIEW_PARA_EX& para, bool again) {
    // A device may start it again long after the start, and its login may know more by then.
    if (!GetDevice().CheckLoggedIn()) return Failure();
    const DeviceFacts device = GetDevice().Login().Facts();
    const StreamFormat format = FormatOf(para, device);
    const bool shared = para.udp && GetGlobalCtrl().GetPushModeParam().byUdpSharing == kSharedUdpPort;
    m_channel = para.channel;
    m_rtspCapable = IsRtspCapable(device, para.streamType);
    m_usesQos = para.udp && para.qos == kRepairByQos;

    if (format.standard && !m_delivery.CreateStreamConvert()) return Failure();
    if (para.udp && para.qos != 0 && !CreateQosConvert()) return Failure();
    if (again) {
        m_player.Continue(format.head);
    } else if (!m_player.Begin(format.head)) {
        return Failure();
    }
    if (!BeginStream(format, !shared)) return Failure();
    return !para.udp || (shared ? JoinSharedLink(para) : m_links.OpenPushUdp(para));
}

bool CNetPreviewSession::TakePushLink(const PREVIEW_PARA_EX& para, Socket& socket) {
    const std::lock_guard lock(m_pushLock);
    return m_links.Adopt(para, socket) && (m_share || Receive());
}

bool CNetPreviewSession::JoinSharedLink(const PREVIEW_PARA_EX& para) {
    const std::optional<LINK_PARAM> param = m_links.PushUdpParam(para);
    if (!param) return Failure();
    m_share = PushLinkShare::Join(*param, para.key, [this, owner = weak_from_this()](Bytes datagram) {
        if (const auto keptAlive = owner.lock()) OnPushDatagram(datagram, false);
    });
    return m_share != nullptr;
}

bool CNetPreviewSession::CreateQosConvert() {
    m_qos = CQosOperate::Create([this, owner = weak_from_this()](Bytes feedback) {
        if (const auto keptAlive = owner.lock()) m_links.CommandLink().Send(feedback);
    });
    if (!m_qos) return Failure();
    m_qos->SetQosMode(kQosMode);
    m_qos->SetCbForRawData([this, owner = weak_from_this()](Bytes block) {
        if (const auto keptAlive = owner.lock()) m_delivery.DeliverStreamData(block);
    });
    return true;
}

// The player and the save get the prefix too.
void CNetPreviewSession::OnPushDatagram(Bytes datagram, bool shown) {
    if (datagram.size() < kPushPrefixSize) return;
    if (shown) m_player.InputDataToPlayer(datagram);
    m_saver.WriteSaveFile(datagram);
    if (m_usesQos) {
        m_qos->AddPacket(datagram);
    } else {
        m_delivery.DeliverStreamData(datagram.subspan(kPushPrefixSize));
    }
}

void CNetPreviewSession::UnlinkPush() {
    m_share.reset();
    m_links.CloseLinks();
    if (m_qos) LogDebug("[%d] DeleteQosConvert", Handle());
    m_qos.reset();
}

}  // namespace quorvex
