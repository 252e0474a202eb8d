#include "base/protocol/CommandRunner.h"

#include "base/bytes/ByteReader.h"
#include "base/error/LastError.h"
#include "base/protocol/DeviceStatus.h"
#include "base/protocol/ProtocolSocket.h"
#include "base/protocol/PushModeCarrier.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/Logon.h"
#include "base/usercontrol/UserTable.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandSetMatrixConfigFile = 0x1111ED;
constexpr uint32_t kCommandSetConfigFile = 0x20A01;
constexpr size_t kMatrixFileHeadSize = 16;
constexpr uint32_t kConfigFileTimeoutMs = 30000;
// A reply header without its length word.
constexpr size_t kFileVerdictSize = 12;

bool SendOverRegistrationLink(const LOGIN_RECORD& login, uint32_t command, Bytes body, RECV_BUF& reply) {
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

bool SendCommandUseHeartLink(int32_t userId, DeviceCommand command, Bytes body, RECV_BUF& reply,
                             uint8_t requestFlag) {
    const std::shared_ptr<User> user = FindLoggedInUser(userId);
    if (!user) {
        LogError("CheckUserIndex failed[%d]!", userId);
        return Failure();
    }
    reply.timeoutMs = GetCommandTimeout(command, reply.timeoutMs);
    if (user->IsPushMode()) return SendOverRegistrationLink(user->Record(), command.code, body, reply);

    return RetryAfterRelogon(*user, reply, [&] {
        LINK_PARAM link = user->LinkParam(command.code);
        link.requestFlag = requestFlag;
        return ShellExecuteCommand(link, body, reply);
    });
}

bool SimpleCommandToDvr(int32_t userId, DeviceCommand command, Bytes body, CommandOptions options) {
    return QueryDvr(userId, command, body, options).has_value();
}

std::optional<size_t> SimpleCommandToDvr(int32_t userId, DeviceCommand command, Bytes body,
                                         MutableBytes reply, CommandOptions options) {
    RECV_BUF received{.timeoutMs = options.timeoutMs, .buffer = reply};
    if (!SendCommandUseHeartLink(userId, command, body, received, options.requestFlag)) return Failure();
    // Without a buffer the body was discarded.
    return reply.data() ? received.length : 0;
}

std::optional<Buffer> QueryDvr(int32_t userId, DeviceCommand command, Bytes body, CommandOptions options) {
    RECV_BUF reply{.timeoutMs = options.timeoutMs};
    if (!SendCommandUseHeartLink(userId, command, body, reply, options.requestFlag)) return Failure();
    return std::move(reply.allocated);
}

bool SendFileCommandToDvr(int32_t userId, DeviceCommand command, Bytes data) {
    const std::shared_ptr<User> user = FindLoggedInUser(userId);
    if (!user) return Failure();
    // A matrix file brings its own announcement; any other is announced by its length.
    const size_t headSize = command.code == kCommandSetMatrixConfigFile ? kMatrixFileHeadSize : 0;
    if (data.empty() || data.size() < headSize) return Fail(ZAFO_ERR_PARAMETER);
    const Buffer length = ByteWriter().U32(static_cast<uint32_t>(data.size())).Take();
    const Bytes announcement = headSize > 0 ? data.first(headSize) : Bytes(length);

    uint8_t room[kFileVerdictSize];
    const bool slow = command.code == kCommandSetMatrixConfigFile || command.code == kCommandSetConfigFile;
    RECV_BUF verdict{.timeoutMs = slow ? kConfigFileTimeoutMs : 0, .buffer = room};
    return RetryAfterRelogon(*user, verdict, [&] {
        return SendFileOnce(user->LinkParam(command.code), announcement, data.subspan(headSize), verdict);
    });
}

}  // namespace quorvex
