#include "base/session/CommandRunner.h"

#include "base/error/LastError.h"
#include "base/protocol/DeviceStatus.h"
#include "base/protocol/ProtocolSocket.h"
#include "base/protocol/PushModeCarrier.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/Device.h"
#include "base/usercontrol/Logon.h"
#include "base/usercontrol/User.h"
#include "jorm/bytes/ByteReader.h"

namespace quorvex {
namespace {

// A reply header without its length word.
constexpr size_t kFileVerdictSize = 12;

// Not inlined into the flat path of a command on its own connection.
[[gnu::noinline]] bool SendOverRegistrationLink(const LOGIN_RECORD& login, uint32_t command, Bytes body,
                                                RECV_BUF& reply) {
    if (!login.carrier) return Fail(ZAFO_ERR_CALL_ORDER);
    reply.ClearResult();
    if (!login.carrier->SendCommandUseHeartLink(login.cmsHandle, command, body, reply)) {
        LogError("SendCommandUseHeartLink failed[%d], nCommand[%x]!", login.cmsHandle, command);
        return Failure();
    }
    LogInfo("SendCommandUseHeartLink success, RecvBuf.len[%zu], nActualRecvBytes[%zu]!", reply.buffer.size(),
            reply.length);
    return true;
}

LINK_PARAM ShortLink(const Device& device, DeviceCommand command, uint8_t requestFlag = 0) {
    LINK_PARAM link = device.LinkParam(command.code);
    link.facts = command.ForLink();
    link.requestFlag = requestFlag;
    return link;
}

bool SendFileOnce(const LINK_PARAM& link, Bytes announcement, Bytes content, RECV_BUF& verdict) {
    verdict.ClearResult();
    ProtocolSocket socket(link);
    if (!socket.Open() || !socket.SendRequest(link.command, announcement) || !socket.SendAll(content) ||
        !socket.ReceiveContent(verdict)) {
        return Failure();
    }
    ByteReader reader(verdict.Body());
    const uint32_t status = reader.At(4).U32();
    if (!reader.Ok()) return Fail(ZAFO_ERR_BAD_DATA);
    verdict.status = status;
    return CheckDeviceStatus(status);
}

}  // namespace

bool SendCommandUseHeartLink(const Device& device, DeviceCommand command, Bytes body, RECV_BUF& reply,
                             uint8_t requestFlag) {
    if (!device.CheckLoggedIn()) return Failure();
    reply.timeoutMs = GetCommandTimeout(command, reply.timeoutMs);
    if (device.IsPushMode()) return SendOverRegistrationLink(device.Record(), command.code, body, reply);

    User& user = device.Login();
    const auto exchange = [&] {
        return ShellExecuteCommand([&] { return ShortLink(device, command, requestFlag); }, body, reply);
    };
    return RetryAfterRelogon(user, reply, exchange);
}

// The two forms that nearly every command takes are flattened: the layers between the export and the system
// cost more in calls than in work. What is seldom needed (a login again, a push-mode device, the logging of
// addresses, a send that finds no room) is kept out of line beneath them.
[[gnu::flatten]] bool SimpleCommandToDvr(const Device& device, DeviceCommand command, Bytes body,
                                         CommandOptions options) {
    RECV_BUF reply{.timeoutMs = options.timeoutMs};
    return SendCommandUseHeartLink(device, command, body, reply, options.requestFlag);
}

std::optional<size_t> SimpleCommandToDvr(const Device& device, DeviceCommand command, Bytes body,
                                         MutableBytes reply, CommandOptions options) {
    return SimpleCommandToDvr(device, command, body, reply, nullptr, options);
}

[[gnu::flatten]] std::optional<size_t> SimpleCommandToDvr(const Device& device, DeviceCommand command,
                                                          Bytes body, MutableBytes reply,
                                                          uint32_t* returnedLength, CommandOptions options) {
    RECV_BUF received{.timeoutMs = options.timeoutMs, .buffer = reply};
    const bool answered = SendCommandUseHeartLink(device, command, body, received, options.requestFlag);
    // Without a buffer the body was discarded.
    const size_t length = reply.data() ? received.length : 0;
    const auto word = static_cast<uint32_t>(length);
    CopyBytes(MutableBytesAt(returnedLength, sizeof word), BytesOf(word));
    if (!answered) return Failure();
    return length;
}

std::optional<Buffer> QueryDvr(const Device& device, DeviceCommand command, Bytes body,
                               CommandOptions options) {
    RECV_BUF reply{.timeoutMs = options.timeoutMs};
    if (!SendCommandUseHeartLink(device, command, body, reply, options.requestFlag)) return Failure();
    return std::move(reply.allocated);
}

bool SendFileCommandToDvr(const Device& device, DeviceCommand command, Bytes data) {
    if (!device.CheckLoggedIn()) return Failure();
    // A file that brings its own announcement sends it first; any other is announced by its length.
    const size_t headSize = command.facts.fileHeadSize;
    if (data.empty() || data.size() < headSize) return Fail(ZAFO_ERR_PARAMETER);
    const Buffer length = ByteWriter().U32(static_cast<uint32_t>(data.size())).Take();
    const Bytes announcement = headSize > 0 ? data.first(headSize) : Bytes(length);

    uint8_t room[kFileVerdictSize];
    RECV_BUF verdict{.timeoutMs = command.facts.fileVerdictWaitMs, .buffer = room};
    User& user = device.Login();
    return RetryAfterRelogon(user, verdict, [&] {
        return SendFileOnce(ShortLink(device, command), announcement, data.subspan(headSize), verdict);
    });
}

}  // namespace quorvex
