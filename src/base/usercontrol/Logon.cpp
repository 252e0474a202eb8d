#include "base/usercontrol/Logon.h"

#include "base/baseengine/ModuleRegistry.h"
#include "base/error/LastError.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/DeviceStatus.h"
#include "base/protocol/LinkCommands.h"
#include "base/protocol/ProtocolSocket.h"
#include "base/protocol/PushModeCarrier.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/AsyncLogon.h"
#include "base/usercontrol/DeviceAddress.h"
#include "base/usercontrol/LoginsInFlight.h"
#include "base/usercontrol/LogonDevice.h"
#include "base/usercontrol/UserCtrl.h"
#include "base/usercontrol/UserTable.h"

namespace quorvex {
namespace {

constexpr int kMaxRelogons = 3;
constexpr uint32_t kRelogonTurnTimeoutMs = 5000;

std::optional<LOGIN_RECORD> MakeLoginRecord(const ZAFO_DVR_LOGIN_INFO& info) {
    LOGIN_RECORD record;
    record.addressText = TextOf(info.sDeviceAddress);
    record.userName = TextOf(info.sUserName);
    record.password = Secret(TextOf(info.sPassword).substr(0, kMaxPasswordLength));
    const std::optional<JORM_ADDR_T> address = ResolveDeviceAddress(record.addressText, info.wPort);
    if (!address) return Failure();
    record.address = *address;
    return record;
}

}  // namespace

// A device that can't be told forgets the login by itself.
void LogoutDevice(const LINK_PARAM& link) {
    const LastErrorKeeper keeper;
    RECV_BUF reply;
    ShellExecuteCommand(link, {}, reply);
}

void RefreshAddress(User& user) {
    std::string addressText;
    uint16_t port = 0;
    user.Read([&](const LOGIN_RECORD& record) {
        addressText = record.addressText;
        port = JORM_GetAddrPort(record.address);
    });
    if (const auto address = ResolveDeviceAddress(addressText, port)) {
        user.Update([&](LOGIN_RECORD& record) { record.address = *address; });
    }
}

std::optional<int32_t> Login(const ZAFO_DVR_LOGIN_INFO& info, ZAFO_DVR_DEVICE_INFO* deviceInfo) {
    std::optional<LOGIN_RECORD> record = MakeLoginRecord(info);
    if (!record) return Failure();
    if (info.dwAsynchronous) return PostAsyncLogon(*record, info.cbLoginResult, info.pUser);

    const LoginInFlight flight;
    if (!flight) return Failure();
    const std::optional<LoginReply> reply = LogonDevice(*record, &flight.CleanupSignal());
    if (!reply) {
        if (!flight.Holds()) return Fail(ZAFO_ERR_NOT_INITIALIZED);
        LogError("[ZAFO_DVR_Login_V30]LogonDevice %s FAILED, err=%u", record->addressText.c_str(),
                 LastError());
        return Failure();
    }
    reply->StoreIn(*record);
    const std::shared_ptr<User> user = EnterUser(*record, User::State::LoggedIn);
    if (!user) {
        LogoutDevice(LinkParamOf(*record, kCommandLogout));
        return Failure();
    }
    // Entered, the user is either seen by the clean-up's removal, which waits for this flight, or removed
    // here: a clean-up that began meanwhile leaves neither the user nor its keep-alive behind.
    if (!flight.Holds()) {
        RemoveUser(*user);
        LogoutDevice(LinkParamOf(*record, kCommandLogout));
        return Fail(ZAFO_ERR_NOT_INITIALIZED);
    }
    if (deviceInfo) *deviceInfo = reply->publicInfo;
    return user->Id();
}

bool Logout(int32_t userId, UserSessions sessions) {
    const std::shared_ptr<User> user = FindUser(userId);
    if (!user) return Failure();
    user->WaitAsyncLogonEnd();
    const bool loggedIn = user->IsLoggedIn();
    // From here on no start for the user succeeds, so the force-close below finds every session there is.
    user->MarkLeaving();
    if (sessions == UserSessions::Close) {
        LogDebug("[%d] Logout_v30 in CallRigisteredFuncCloseUIDLink", userId);
        ForceCloseModules(userId);
    } else {
        LogDebug("[%d] Logout in LogoffDevice", userId);
    }

    if (!user->IsPushMode()) {
        if (loggedIn) LogoutDevice(user->LinkParam(kCommandLogout));
    } else {
        PushModeCarrier* carrier = nullptr;
        int32_t cmsHandle = -1;
        user->Read([&](const LOGIN_RECORD& record) {
            carrier = record.carrier;
            cmsHandle = record.cmsHandle;
        });
        if (!carrier || !carrier->StopCmsWork(cmsHandle))
            LogError("push--[%d] Logout_v30 in StopCmsWork failed, lHandle[%d]", userId, cmsHandle);
    }

    if (!RemoveUser(*user)) {
        LogError("[%d] Logout_v30 out deluser failed", userId);
        return Failure();
    }
    if (sessions == UserSessions::Close) LogDebug("[%d] Logout_v30 in DelUser success", userId);
    return true;
}

bool ReLogonDevice(User& user, const Event* stop) {
    if (!GetGlobalCtrl().IsRelogonEnabled()) return Fail(ZAFO_ERR_NO_SUCH_USER);
    if (!user.IsLoggedIn()) return Fail(ZAFO_ERR_NOT_LOGGED_IN);
    const User::RelogonTurn turn(user, kRelogonTurnTimeoutMs);
    if (!turn) {
        LogError("[ReLogonDevice] reLogon device failed,  because TryLockUserByIndex error, user_id=%d",
                 user.Id());
        return Fail(ZAFO_ERR_NO_SUCH_USER);
    }
    RefreshAddress(user);

    // The thread whose turn came first may have logged in already.
    RECV_BUF probe;
    if (ShellExecuteCommand(user.LinkParam(kCommandKeepAlive), {}, probe, stop)) return true;
    if (probe.status != kStatusLoginForgotten) return Failure();
    if (!user.IsLoggedIn()) return Fail(ZAFO_ERR_NOT_LOGGED_IN);

    const std::optional<LoginReply> reply = LogonDevice(user.Record(), stop);
    if (reply) user.Update([&](LOGIN_RECORD& record) { reply->StoreIn(record); });
    return reply.has_value();
}

// Not inlined: the flat paths of commands would take in the whole login.
[[gnu::noinline]] bool RelogonToRetry(User& user, const RECV_BUF& reply, int relogons, const Event* stop) {
    if (reply.status != kStatusLoginForgotten) return Failure();
    if (relogons == kMaxRelogons) return Fail(ZAFO_ERR_NO_SUCH_USER);
    return ReLogonDevice(user, stop);
}

}  // namespace quorvex
