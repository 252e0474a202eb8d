#include "base/protocol/rtsp/TransUnitMgr.h"

#include <thread>

#include "base/globalcontrol/Lifecycle.h"
#include "base/globalcontrol/LocalAddresses.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Address.h"
#include "jorm/Period.h"

namespace quorvex {
namespace {

constexpr int32_t kFailed = -1;
// The library's threads may still be on their way out when its clean-up returns.
constexpr auto kUnloadDelay = 100ms;

constexpr int32_t kLibraryErrorBase = 100000;
constexpr int32_t kLibraryBadParameter = 1;
constexpr int32_t kLibraryOutOfResources = 2;

template <typename Function, typename... Arguments>
int32_t Call(Function function, Arguments... arguments) {
    return function ? function(arguments...) : kFailed;
}

void ZAFO_CALL LogBridge(int32_t level, const char* text) {
    if (text) WriteSdkLog(static_cast<LogLevel>(level), "%s", text);
}

}  // namespace

struct TransportLibTable : FunctionTable {
    static constexpr Companion kLibrary = Companion::StreamTransport;
    using FunctionTable::FunctionTable;
    using Session = int32_t;

    bool Open() const {
        Call(SetWriteLogFun, LogBridge);
        const int32_t result = Call(InitLib);
        // The load then fails with ZAFO_ERR_LOAD_TRANSPORT: a failure carries its cause.
        if (result == kFailed) return false;
        // Any other result counts as a start, even when the addresses are then refused.
        if (!AnnounceAddresses() && result == 0) {
            Call(FiniLib);
            return false;
        }
        LogInfo("CTransUnitMgr::LoadTransUnitLib Load Succ, m_iInitCount = 0");
        return true;
    }

    void Close() const {
        Call(FiniLib);
        std::this_thread::sleep_for(std::chrono::milliseconds(Period(kUnloadDelay)));
        LogInfo("CTransUnitMgr::UnloadTransUnitLib, m_iInitCount = 0");
    }

    bool AnnounceAddresses() const {
        const LocalAddresses& addresses = GetLocalAddresses();
        if (!addresses.IsValidIPSet()) return true;
        char text[16];
        SetTerminatedText(text, addresses.GetLocalIPv4Text());
        if (Call(SetLocalIP, text, kFamilyIPv4) == kFailed) {
            LogError("Set ipv4 fail.");
            return false;
        }
        if (Call(SetLocalIP, addresses.GetLocalIPv6Addr().data(), kFamilyIPv6) == kFailed) {
            LogError("Set ipv6 fail.");
            return false;
        }
        return true;
    }

    Function<int32_t, Function<void, int32_t, const char*>> SetWriteLogFun = Find("Cordane_SetWriteLogFun");
    Function<int32_t> InitLib = Find("Cordane_InitLib");
    Function<int32_t> FiniLib = Find("Cordane_FiniLib");
    Function<int32_t> GetLastErrorByTls = Find("Cordane_GetLastErrorByTls");
    Function<int32_t, const void*, int32_t> SetLocalIP = Find("Cordane_SetLocalIP");
    Function<int32_t, uint32_t, uint32_t> SetTCPPortRange = Find("Cordane_SetTCPPortRange");
    Function<int32_t, uint32_t, uint32_t> SetUDPPortRange = Find("Cordane_SetUDPPortRange");
    Function<Session, CTransUnitMgr::MessageCallback, CTransUnitMgr::DataCallback, void*> CreateSessionEx =
        Find("Cordane_CreateSessionEx");
    Function<int32_t, Session, const char*, const char*, TransportMode, const char*> Start =
        Find("Cordane_Start");
    Function<int32_t, Session> Stop = Find("Cordane_Stop");
    Function<int32_t, Session> DestroySession = Find("Cordane_DestroySession");
    Function<int32_t, Session> Pause = Find("Cordane_Pause");
    Function<int32_t, Session> Resume = Find("Cordane_Resume");
    Function<int32_t, Session, CTransUnitMgr::DataCallback> ResetDataCallBackEx =
        Find("Cordane_ResetDataCallBackEx");
    Function<int32_t, Session, int32_t> SetUDPRetrans = Find("Cordane_SetUDPRetrans");
    Function<int32_t, Session, uint32_t> ChangeRate = Find("Cordane_ChangeRate");
    Function<int32_t, Session, uintptr_t, uintptr_t> RandomPlay = Find("Cordane_RandomPlay");
    Function<int32_t, Session, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t> PrivateTrans =
        Find("Cordane_PrivateTrans");
};

namespace {

// Keeps the library loaded between links, and returns the hold that did so before.
CompanionHold<TransportLibTable> ExchangeResidentHold(CompanionHold<TransportLibTable> hold) {
    struct Resident {
        std::mutex mutex;
        CompanionHold<TransportLibTable> hold;
    };
    static auto* resident = new Resident;
    const std::lock_guard lock(resident->mutex);
    resident->hold.swap(hold);
    return hold;
}

void FollowAddressChoice() {
    GetLocalAddresses().SetChoiceListener(CTransUnitMgr::SetLocalIP);
}

const ServiceRegistration kRegistration(Service::Transport, {.start = FollowAddressChoice,
                                                             .stop = CTransUnitMgr::UnloadTransUnitLib});

}  // namespace

std::optional<CTransUnitMgr> CTransUnitMgr::LoadTransUnitLib() {
    auto library = LoadOrFail<TransportLibTable>(ZAFO_ERR_LOAD_TRANSPORT);
    if (!library) return Failure();
    ExchangeResidentHold(library);
    return CTransUnitMgr(std::move(library));
}

void CTransUnitMgr::UnloadTransUnitLib() {
    LogInfo("CTransUnitMgr::UnloadTransUnitLib");
    ExchangeResidentHold(nullptr);
}

void CTransUnitMgr::SetLocalIP(const std::array<uint8_t, 16>& address, int family) {
    if (const auto library = CompanionLibrary<TransportLibTable>::IfLoaded()) {
        Call(library->SetLocalIP, address.data(), family);
    } else {
        LogError("CTransUnitMgr::SetLocalIP dll(Cordane.dll) Not Load");
    }
}

uint32_t CTransUnitMgr::Cordane_GetLastError() const {
    const int32_t code = Call(m_library->GetLastErrorByTls);
    if (code >= kLibraryErrorBase + ZAFO_ERR_RTSP_UNAUTHORIZED &&
        code <= kLibraryErrorBase + ZAFO_ERR_RTSP_TEARDOWN_REFUSED) {
        return code - kLibraryErrorBase;
    }
    switch (code) {
    case 0: return ZAFO_ERR_NONE;
    case kLibraryBadParameter: return ZAFO_ERR_RTSP_PARAMETER;
    case kLibraryOutOfResources: return ZAFO_ERR_RTSP_RESOURCES;
    default: return ZAFO_ERR_CONNECT;
    }
}

int32_t CTransUnitMgr::CreateSession(MessageCallback onMessage, DataCallback onData) const {
    return Call(m_library->CreateSessionEx, onMessage, onData, nullptr);
}

int32_t CTransUnitMgr::Start(int32_t session, const char* url, const char* clientName, TransportMode mode,
                             const char* credentials) const {
    return Call(m_library->Start, session, url, clientName, mode, credentials);
}

int32_t CTransUnitMgr::Stop(int32_t session) const {
    return Call(m_library->Stop, session);
}

int32_t CTransUnitMgr::DestroySession(int32_t session) const {
    return Call(m_library->DestroySession, session);
}

int32_t CTransUnitMgr::Pause(int32_t session) const {
    return Call(m_library->Pause, session);
}

int32_t CTransUnitMgr::Resume(int32_t session) const {
    return Call(m_library->Resume, session);
}

int32_t CTransUnitMgr::SetTcpPortRange(uint32_t low, uint32_t high) const {
    return Call(m_library->SetTCPPortRange, low, high);
}

int32_t CTransUnitMgr::SetUdpPortRange(uint32_t low, uint32_t high) const {
    return Call(m_library->SetUDPPortRange, low, high);
}

int32_t CTransUnitMgr::ResetDataCallback(int32_t session, DataCallback onData) const {
    return Call(m_library->ResetDataCallBackEx, session, onData);
}

int32_t CTransUnitMgr::SetUDPReTrans(int32_t session, int32_t word) const {
    return Call(m_library->SetUDPRetrans, session, word);
}

int32_t CTransUnitMgr::ChangeRate(int32_t session, uint32_t word) const {
    return Call(m_library->ChangeRate, session, word);
}

int32_t CTransUnitMgr::RandomPlay(int32_t session, uintptr_t first, uintptr_t second) const {
    return Call(m_library->RandomPlay, session, first, second);
}

int32_t CTransUnitMgr::PrivateTrans(int32_t session, const std::array<uintptr_t, 5>& words) const {
    return Call(m_library->PrivateTrans, session, words[0], words[1], words[2], words[3], words[4]);
}

}  // namespace quorvex
