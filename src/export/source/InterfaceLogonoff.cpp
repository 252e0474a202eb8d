#include <quorvex/login.h>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/usercontrol/Logon.h"
#include "base/usercontrol/LogonDevice.h"
#include "export/ExportFrame.h"
#include "jorm/crypto/Wipe.h"

using namespace quorvex;

namespace {

// Copies a text of at most `limit` characters, reading no further than it takes to see a longer one.
template <size_t N>
bool TakeText(char (&field)[N], const char* text, size_t limit = N - 1) {
    if (!text) return Fail(ZAFO_ERR_PARAMETER);
    for (size_t i = 0; text[i] != '\0'; ++i) {
        if (i == limit) return Fail(ZAFO_ERR_PARAMETER);
        field[i] = text[i];
    }
    return true;
}

std::optional<int32_t> LoginWithTexts(const char* address, uint16_t port, const char* userName,
                                      const char* password, ZAFO_DVR_DEVICE_INFO* deviceInfo) {
    ZAFO_DVR_LOGIN_INFO info{.wPort = port};
    const WipeOnExit wipe(info);
    if (!TakeText(info.sDeviceAddress, address) || !TakeText(info.sUserName, userName) ||
        !TakeText(info.sPassword, password, kMaxPasswordLength)) {
        return Failure();
    }
    return Login(info, deviceInfo);
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_Login_V40(ZAFO_DVR_LOGIN_INFO* pLoginInfo, ZAFO_DVR_DEVICE_INFO* pDeviceInfo) {
    return LibraryCall([&]() -> std::optional<int32_t> {
        if (!Required(pLoginInfo)) return Failure();
        pLoginInfo->sDeviceAddress[sizeof pLoginInfo->sDeviceAddress - 1] = '\0';
        return Login(*pLoginInfo, pDeviceInfo);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_Login_V30(const char* sAddress, uint16_t wPort, const char* sUserName,
                                     const char* sPassword, ZAFO_DVR_DEVICE_INFO* pDeviceInfo) {
    return LibraryCall([&] { return LoginWithTexts(sAddress, wPort, sUserName, sPassword, pDeviceInfo); });
}

int32_t ZAFO_CALL ZAFO_DVR_Login(const char* sAddress, uint16_t wPort, const char* sUserName,
                                 const char* sPassword, ZAFO_DVR_BASIC_DEVICE_INFO* pDeviceInfo) {
    return LibraryCall([&] {
        ZAFO_DVR_DEVICE_INFO info{};
        const std::optional<int32_t> userId = LoginWithTexts(sAddress, wPort, sUserName, sPassword, &info);
        if (userId && pDeviceInfo) CopyBytes(MutableBytesOf(*pDeviceInfo), BytesOf(info));
        return userId;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Logout_V30(int32_t lUserID) {
    return LibraryCall([&] { return Logout(lUserID, UserSessions::Close); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Logout(int32_t lUserID) {
    return LibraryCall([&] { return Logout(lUserID, UserSessions::Keep); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_EnableRelogon(uint32_t dwEnable, uint32_t /*dwReserved*/) {
    return LibraryCall([&] {
        GetGlobalCtrl().EnableRelogon(dwEnable != 0);
        return true;
    });
}
