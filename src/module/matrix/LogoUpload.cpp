#include "module/matrix/LogoUpload.h"

#include "base/protocol/DeviceStatus.h"
#include "base/protocol/ProtocolSocket.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/Logon.h"
#include "base/usercontrol/User.h"
#include "base/wire/FormMap.h"
#include "jorm/bytes/ByteReader.h"
#include "module/config/decoder/DecoderRequest.h"

namespace quorvex {
namespace {

constexpr uint32_t kUploadLogo = 0x4053E;
constexpr uint32_t kConnectWaitMs = 5000;
constexpr uint32_t kReplyWaitMs = 30000;

void ConvertLogoInfo(OnWire<28> wire, ZAFO_DVR_MATRIX_LOGO_INFO& logo) {
    wire.At(0, logo.dwField0);
    wire.At(4, logo.dwField4);
    wire.At(8, logo.wField8);
    wire.At(10, logo.wField10);
    wire.At(16, logo.byField16);
    wire.At(17, logo.byField17);
    wire.At(24, logo.dwPictureLength);
}

bool SendPicture(int32_t userId, ProtocolSocket& link, Bytes picture) {
    RECV_BUF verdict{.timeoutMs = kReplyWaitMs};
    if (!link.SendAll(picture) || !link.ReceiveContent(verdict)) {
        LogError("UploadLogo SimpleCommandToDvr failed, id: %d, status : %d!, nCommandIndex : %d", userId,
                 static_cast<int>(verdict.status), static_cast<int>(link.Handle()));
        return Failure();
    }
    ByteReader reader(verdict.Body());
    const uint32_t status = reader.At(4).U32();
    if (!reader.Ok()) return Fail(ZAFO_ERR_BAD_DATA);
    LogInfo("UploadLogo SimpleCommandToDvr, id: %d, status : %d!", userId, static_cast<int>(status));
    return CheckDeviceStatus(status);
}

}  // namespace

bool UploadLogo(const Device& device, int32_t channel, const ZAFO_DVR_MATRIX_LOGO_INFO* logo,
                const void* picture) {
    const int32_t userId = device.UserId();
    User& user = device.Login();
    const auto info = HeapRecord<ZAFO_DVR_MATRIX_LOGO_INFO>(BytesAt(logo, sizeof *logo));
    Buffer header = PutDecChannelField(device.Facts(), channel);
    if (!Converter(ConvertLogoInfo).ToWire(BytesOf(*info), header)) return Failure();

    LINK_PARAM param = user.LinkParam(kUploadLogo);
    param.connectWaitMs = kConnectWaitMs;
    ProtocolSocket link(param);
    if (!link.Open()) return Failure();
    RECV_BUF reply{.timeoutMs = kReplyWaitMs};
    if (!link.Exchange(kUploadLogo, header, reply)) {
        LogError("UploadLogo SimpleCommandToDvr failed, id: %d, chan : %d!", userId, channel);
        if (reply.status == kStatusLoginForgotten && ReLogonDevice(user)) return Fail(ZAFO_ERR_NO_SUCH_USER);
        return Failure();
    }
    LogInfo("UploadLogo SimpleCommandToDv , id: %d, status : %d, nCommandIndex : %d!", userId,
            static_cast<int>(reply.status), static_cast<int>(link.Handle()));
    return SendPicture(userId, link, BytesAt(picture, info->dwPictureLength));
}

}  // namespace quorvex
