// The player library's capabilities and display devices.
#include <mutex>
#include <vector>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "module/player/SoftDecodePlayer.h"
#include "module/player/SoftPlayerDLinker.h"

namespace quorvex {
namespace {

// One hold for each initialisation, so that a release can't take the library from a player.
class DisplayHolds {
public:
    void Keep(PlayerLibrary library) {
        const std::lock_guard lock(m_mutex);
        m_holds.push_back(std::move(library));
    }

    PlayerLibrary Take() {
        const std::lock_guard lock(m_mutex);
        if (m_holds.empty()) return {};
        PlayerLibrary library = std::move(m_holds.back());
        m_holds.pop_back();
        return library;
    }

private:
    std::mutex m_mutex;
    std::vector<PlayerLibrary> m_holds;
};

DisplayHolds& GetDisplayHolds() {
    static auto* holds = new DisplayHolds;
    return *holds;
}

}  // namespace

std::optional<uint32_t> SoftPlayerGetCaps() {
    const PlayerLibrary library = LoadedPlayerLibrary();
    if (!library || !library->GetCaps) return Fail(ZAFO_ERR_CALL_ORDER);
    return library->GetCaps();
}

bool SoftPlayerInitDDrawDevice() {
    const PlayerLibrary library = LoadPlayerLibrary();
    if (!library) return Fail(ZAFO_ERR_LOAD_PLAYER);
    GetDisplayHolds().Keep(library);
    if (!library->InitDDrawDevice) return Fail(ZAFO_ERR_PLAYER_FUNCTION);
    if (library->InitDDrawDevice()) return true;
    LogError("Vistel_InitDDrawDevice failed");
    return Fail(ZAFO_ERR_PLAYER_CALL);
}

bool SoftPlayerReleaseDDrawDevice() {
    PlayerLibrary library = GetDisplayHolds().Take();
    if (!library) return Fail(ZAFO_ERR_CALL_ORDER);
    if (!library->ReleaseDDrawDevice) {
        // A release that fails gives nothing back.
        GetDisplayHolds().Keep(std::move(library));
        return Fail(ZAFO_ERR_CALL_ORDER);
    }
    library->ReleaseDDrawDevice();
    return true;
}

void SoftPlayerDropDisplayHolds() {
    while (GetDisplayHolds().Take()) {
    }
}

std::optional<uint32_t> SoftPlayerGetDDrawDeviceTotalNums() {
    const PlayerLibrary library = LoadedPlayerLibrary();
    if (!library || !library->GetDDrawDeviceTotalNums) return Fail(ZAFO_ERR_CALL_ORDER);
    return library->GetDDrawDeviceTotalNums();
}

bool SoftPlayerSetDDrawDevice(int32_t port, uint32_t device) {
    const PlayerLibrary library = LoadedPlayerLibrary();
    if (!library || !library->SetDDrawDevice) return Fail(ZAFO_ERR_CALL_ORDER);
    if (library->SetDDrawDevice(port, device)) return true;
    LogError("[%d] Vistel_SetDDrawDevice[%d] failed", port, device);
    return Fail(ZAFO_ERR_PLAYER_CALL);
}

}  // namespace quorvex
