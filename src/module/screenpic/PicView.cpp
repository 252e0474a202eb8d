#include "module/screenpic/PicView.h"

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/AsyncIOManager.h"
#include "base/protocol/Report.h"
#include "base/sdklog/SdkLog.h"
#include "base/session/CommandRunner.h"
#include "base/session/PushStart.h"
#include "base/usercontrol/User.h"
#include "base/wire/Converter.h"
#include "jorm/Period.h"
#include "module/screenpic/PictureSession.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandOldScreenPic = 0x1119b0;
constexpr uint32_t kCommandPicView = 0x1119d0;
constexpr uint32_t kRequestSize = 56;

constexpr uint32_t kFramePicture = 1;
constexpr uint32_t kFrameKeepAlive = 2;
constexpr uint32_t kFrameType0 = 3;
constexpr uint32_t kFrameType3 = 4;

// Lets the application store the handle before the first callback names it.
constexpr auto kFirstDeliveryDelay = 50ms;

void ConvertPicPreviewParam(OnWire<kRequestSize> wire, ZAFO_DVR_PIC_PREVIEW_PARAM& param) {
    wire.SizeWord(param, kVersionErrorBothWays);
    wire.At(4, param.dwField4);
    wire.At(8, param.dwField8);
    wire.At(24, param.byField24);
    wire.At(28, param.dwField28);
    wire.At(32, param.dwField32);
    wire.At(36, param.dwField36);
    wire.At(40, param.byField40);
}

void ConvertPicViewRequest(OnWire<60> wire, ZAFO_DVR_PIC_VIEW_REQUEST& request) {
    wire.SizeWord(request, kVersionErrorBothWays);
    wire.Address(4, request.struAddress, Octets::Reversed);
    wire.At(28, request.wPort);
    wire.At(30, request.byField150);
}

bool IsOldDevice(const DeviceFacts& device) {
    return device.version < kDeviceVersion40;
}

class CPicViewSession : public CPictureSession {
public:
    using CPictureSession::CPictureSession;

    bool Start(Buffer request, ZAFO_PIC_VIEW_CALLBACK callback, void* user);
    bool AwaitDeviceLink();
    PushStart& Push() { return m_push; }

private:
    void SessionStop() override { m_link.Close(); }
    bool PreviewLinkToDVR(const DeviceFacts& device);
    bool StartPicThread();
    bool Listen();
    void OnFrame(const Frame& frame);
    void Deliver(ZAFO_PIC_VIEW_DATA_TYPE type, Bytes data);
    void OnLost(uint32_t error);
    bool RelinkToDVR();

    Buffer m_request;
    bool m_pushMode = false;
    SessionLink m_link{*this};
    PushStart m_push{*this, m_link};
};

bool CPicViewSession::Start(Buffer request, ZAFO_PIC_VIEW_CALLBACK callback, void* user) {
    m_request = std::move(request);
    m_onData.Store(callback, user);
    // A relink that finds no thread of its own is tried again on the timer's, which must be there then.
    PrepareTimer();
    return PreviewLinkToDVR(GetDevice().Facts()) && StartPicThread();
}

bool CPicViewSession::AwaitDeviceLink() {
    m_pushMode = true;
    m_push.Expect(kCommandPicView, [this] { return StartPicThread(); });
    return true;
}

bool CPicViewSession::PreviewLinkToDVR(const DeviceFacts& device) {
    LogInfo("PreviewLinkToDVR++++!");
    constexpr OpenRules kRules{.repeats = 0, .resolveAgain = true};
    if (IsOldDevice(device)) return m_link.Open(kCommandOldScreenPic, Bytes(m_request).subspan(4, 4), kRules);
    return m_link.Open(kCommandPicView, m_request, kRules);
}

bool CPicViewSession::StartPicThread() {
    const bool started = StartWorker([this] {
        if (Pause(Period(kFirstDeliveryDelay)) && !Listen() && !IsStopping()) OnLost(LastError());
    });
    if (!started) LogError("[%d] CPicUploadSession StartPicThread FAILED", Handle());
    return started;
}

bool CPicViewSession::Listen() {
    return m_link.Receive({.onData = SkippingShortFrames([this](const Frame& frame) { OnFrame(frame); }),
                           .onLost = [this](uint32_t error) { OnLost(error); }});
}

void CPicViewSession::OnFrame(const Frame& frame) {
    switch (frame.code) {
    case kFramePicture: return Deliver(ZAFO_PIC_VIEW_PICTURE, frame.payload);
    case kFrameType0: return Deliver(ZAFO_PIC_VIEW_TYPE0, frame.payload);
    case kFrameType3: return Deliver(ZAFO_PIC_VIEW_TYPE3, frame.payload);
    case kFrameKeepAlive: return;
    default: LogError("[%d] Unknown ScreenPic type[%u]!", Handle(), frame.code); return m_link.Mute();
    }
}

void CPicViewSession::Deliver(ZAFO_PIC_VIEW_DATA_TYPE type, Bytes data) {
    m_onData(Handle(), static_cast<uint32_t>(type), data.data(), static_cast<uint32_t>(data.size()));
}

void CPicViewSession::OnLost(uint32_t error) {
    if (m_pushMode) return m_link.Close();
    LogInfo("Start RelinkToDVR!");
    // Its log line reads as the alarm link's.
    const RelinkRules rules{.kind = "Alarm",
                            .reconnecting = ZAFO_EXCEPTION_PICTURE_VIEW_RECONNECTING,
                            .reconnected = ZAFO_EXCEPTION_PICTURE_VIEW_RECONNECTED,
                            .onLoss = [this, error] { PostException(ZAFO_EXCEPTION_PICTURE_VIEW, error); },
                            .withoutThread = RetryWithoutThread::AfterPause};
    m_link.Relink(rules, [this] { return RelinkToDVR(); });
}

bool CPicViewSession::RelinkToDVR() {
    // As the login knows the device now, which a login again may have changed.
    return PreviewLinkToDVR(GetDevice().Login().Facts()) && Listen();
}

}  // namespace

std::optional<int32_t> StartScreenPic(const Device& device, uint32_t value, ZAFO_PIC_VIEW_CALLBACK callback,
                                      void* user) {
    ByteWriter request;
    request.U32(kRequestSize);
    if (IsOldDevice(device.Facts())) {
        request.LittleU32(value);
    } else {
        request.U32(value);
    }
    return StartSession<CPicUploadEngine, CPicViewSession>(device, request.PadTo(kRequestSize).Take(),
                                                           callback, user);
}

std::optional<int32_t> StartPicPreview(const Device& device, const ZAFO_DVR_PIC_PREVIEW_PARAM& param,
                                       ZAFO_PIC_VIEW_CALLBACK callback, void* user) {
    std::optional<Buffer> request = ToWire(ConvertPicPreviewParam, param);
    if (!request) return Failure();
    return StartSession<CPicUploadEngine, CPicViewSession>(device, std::move(*request), callback, user);
}

std::optional<int32_t> PicView3GStart(int32_t userId, Socket& socket, const AcceptPicView& accept) {
    // The user ID is the peer's word.
    const std::optional<Device> device = Device::Find(userId);
    if (!device) return Failure();
    std::shared_ptr<CPicViewSession> view;
    const auto handle = CPicUploadEngine::CreateWith<CPicViewSession>(
        userId,
        [&](CPicViewSession& session) {
            view = std::static_pointer_cast<CPicViewSession>(session.shared_from_this());
            return session.AwaitDeviceLink();
        },
        *device);
    if (!handle || !view->Push().Attach(userId, socket, [&] { return accept(*handle); })) return Failure();
    return handle;
}

bool RequestPicView(int32_t userId, const ZAFO_DVR_PIC_VIEW_REQUEST& request) {
    // The request's errors come before the user's.
    const std::optional<Buffer> body = ToWire(ConvertPicViewRequest, request);
    if (!body) return Failure();
    const std::optional<Device> device = Device::Find(userId);
    return device && SimpleCommandToDvr(*device, kCommandPicView, *body);
}

}  // namespace quorvex
