#include <quorvex/sdk.h>

#include "base/error/ErrorTexts.h"
#include "base/globalcontrol/CompanionLibrary.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/globalcontrol/Lifecycle.h"
#include "base/globalcontrol/LocalAddresses.h"
#include "base/sdklog/Version.h"
#include "base/usercontrol/SdkState.h"
#include "export/ExportFrame.h"
#include "jorm/bytes/Bytes.h"

using namespace quorvex;

namespace {

Bytes ListedFormOf(const LocalAddresses::IPv4Entry& entry) {
    return BytesOfText(entry.text);
}

Bytes ListedFormOf(const LocalAddresses::IPv6Entry& entry) {
    return entry.address;
}

template <typename Row, typename Entry>
bool ListLocalAddresses(std::vector<Entry> (LocalAddresses::*list)() const, Row* rows, uint32_t* count,
                        ZAFO_BOOL* bind) {
    if (!Required(rows)) return false;
    LocalAddresses& addresses = GetLocalAddresses();
    addresses.GetLocalIP();  // a computer without an address lists none
    const std::vector<Entry> entries = (addresses.*list)();

    ZeroBytes(MutableBytesAt(rows, ZAFO_MAX_LOCAL_ADDRESSES * sizeof(Row)));
    for (const Entry& entry : entries)
        CopyBytes(MutableBytesOf(*rows++), ListedFormOf(entry));
    if (count) *count = static_cast<uint32_t>(entries.size());
    if (bind) *bind = addresses.IsValidIPSet();
    return true;
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Init() {
    return UncheckedCall(InitSDK);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Cleanup() {
    return UncheckedCall(FiniSDK);
}

uint32_t ZAFO_CALL ZAFO_DVR_GetLastError() {
    return LastError();
}

const char* ZAFO_CALL ZAFO_DVR_GetErrorMsg(int32_t* pCode) {
    if (pCode) *pCode = static_cast<int32_t>(LastError());
    return GetErrorMsgByCode(LastError());
}

uint32_t ZAFO_CALL ZAFO_DVR_GetSDKVersion() {
    return LibraryCall([] {
        const uint32_t version = GetSDKVersion();
        return std::optional((version >> 24) << 16 | (version >> 16 & 0xFF));
    });
}

uint32_t ZAFO_CALL ZAFO_DVR_GetSDKBuildVersion() {
    return LibraryCall([] { return std::optional(GetSDKVersion()); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetConnectTime(uint32_t dwWaitMs, uint32_t dwAttempts) {
    return LibraryCall([&] { GetGlobalCtrl().SetConnectTime(dwWaitMs, dwAttempts); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetRecvTimeOut(uint32_t dwTimeOutMs) {
    return LibraryCall([&] { GetGlobalCtrl().SetRecvTimeOut(dwTimeOutMs); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetReconnect(uint32_t dwIntervalMs, ZAFO_BOOL bEnable) {
    return LibraryCall([&] { GetGlobalCtrl().SetReconnect({bEnable != 0, dwIntervalMs}); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetLocalIP(char sAddresses[ZAFO_MAX_LOCAL_ADDRESSES][16], uint32_t* pCount,
                                        ZAFO_BOOL* pBind) {
    return LibraryCall(
        [&] { return ListLocalAddresses(&LocalAddresses::GetLocalIPv4List, sAddresses, pCount, pBind); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetLocalIPv6(uint8_t byAddresses[ZAFO_MAX_LOCAL_ADDRESSES][16], uint32_t* pCount,
                                          ZAFO_BOOL* pBind) {
    return LibraryCall(
        [&] { return ListLocalAddresses(&LocalAddresses::GetLocalIPv6List, byAddresses, pCount, pBind); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetValidIP(uint32_t dwIndex, ZAFO_BOOL bBind) {
    return LibraryCall([&] { return GetLocalAddresses().SetValidIP(dwIndex, bBind != 0); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetValidIPv6(uint32_t dwIndex, ZAFO_BOOL bBind) {
    return LibraryCall([&] { return GetLocalAddresses().SetValidIPv6(dwIndex, bBind != 0); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LoadAdditionalLib(uint32_t dwLibraryType, const char* sPath) {
    return LibraryCall([&]() -> bool {
        if (dwLibraryType > ZAFO_LIBRARY_QOS) return Fail(ZAFO_ERR_PARAMETER);
        return SetCompanionPath(static_cast<Companion>(dwLibraryType), sPath);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetSDKLocalConfig(const ZAFO_DVR_LOCAL_SETTINGS* pSettings) {
    return LibraryCall([&] { return Required(pSettings) && GetGlobalCtrl().SetSDKLocalConfig(*pSettings); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSDKLocalConfig(ZAFO_DVR_LOCAL_SETTINGS* pSettings) {
    return LibraryCall([&] { return Answer(pSettings, GetGlobalCtrl().GetSDKLocalConfig()); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSDKState(ZAFO_DVR_SDK_LOAD* pLoad) {
    return LibraryCall([&] { return Answer(pLoad, GetSdkLoad()); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSDKAbility(ZAFO_DVR_SDK_LIMITS* pLimits) {
    return LibraryCall([&] { return Answer(pLimits, GetSdkLimits()); });
}
