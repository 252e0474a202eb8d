// The settings that hold for the whole library. Any thread may read and write them at any time.
// Times are milliseconds.
#pragma once

#include <quorvex/sdk.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace quorvex {

class GlobalCtrl {
public:
    struct Reconnect {
        bool enabled;
        uint32_t intervalMs;
    };
    // The least wait after a failed attempt to relink: the interval and 1 ms, so that interval 0 never spins.
    static constexpr uint32_t RelinkPauseMs(uint32_t intervalMs) {
        return intervalMs == UINT32_MAX ? intervalMs : intervalMs + 1;
    }
    struct ShowMode {
        uint32_t mode;
        uint32_t colourKey;
    };

    void SetReconnect(Reconnect reconnect);
    Reconnect GetReconnect() const;

    // The wait is clamped to a sensible range.
    void SetConnectTime(uint32_t waitMs, uint32_t attempts);
    uint32_t GetConnectTime() const;
    uint32_t GetConnectAttempts() const;

    // At least a second.
    void SetRecvTimeOut(uint32_t timeOutMs);
    uint32_t GetRecvTimeOut() const;
    // How long a session may stay silent.
    uint32_t GetLongTimeOut() const;

    // Set on a slow network, where sessions are more patient.
    void SetNetworkEnvironment(bool slow);
    bool GetNetworkEnvironment() const;

    void EnableRelogon(bool enable);
    bool IsRelogonEnabled() const;

    // 0 BMP, 1 JPEG.
    void SetCapturePictureMode(uint32_t mode);
    uint32_t GetCapturePictureMode() const;

    void SetShowMode(ShowMode show);
    ShowMode GetShowMode() const;

    void SetAudioMode(bool shared);
    bool IsAudioShareMode() const;

    // Only the members that have a meaning are kept.
    void SetPushModeParam(const ZAFO_DVR_PUSH_MODE_PARAM& param);
    ZAFO_DVR_PUSH_MODE_PARAM GetPushModeParam() const;

    // Also installs the login key, if the settings hold one. They are stored even when it is refused.
    bool SetSDKLocalConfig(const ZAFO_DVR_LOCAL_SETTINGS& settings);
    ZAFO_DVR_LOCAL_SETTINGS GetSDKLocalConfig() const;
    // Non-zero: voice takes the wave path rather than the intercom library.
    uint8_t GetLocalConfigByte1() const;
    // Of the descriptor limit, in percent, for the listening servers' unread connections; 0 for the default.
    uint8_t GetListenDescriptorShare() const;

    // Restores the defaults of all but the colour key, push mode, upgrade kind and local settings.
    void ResetLocalConfig();

private:
    // What the last clean-up restores.
    struct Resettable {
        Reconnect reconnect{true, 5000};
        uint32_t connectAttempts = 3;
        uint32_t captureMode = 0;
        uint32_t showMode = 0;
        bool relogon = true;
        bool sharedAudio = false;
    };
    // Every command reads these, so they are kept apart from the lock. The last clean-up restores them too.
    struct Waits {
        static constexpr uint32_t kConnectWaitMs = 3000;
        static constexpr uint32_t kRecvTimeOutMs = 5000;

        void Reset();

        std::atomic<uint32_t> connectWaitMs = kConnectWaitMs;
        std::atomic<uint32_t> recvTimeOutMs = kRecvTimeOutMs;
        std::atomic<bool> slowNetwork = false;
    };

    template <typename T>
    T Read(const T& setting) const;
    template <typename T>
    void Write(T& setting, const T& value);

    mutable std::mutex m_mutex;
    Resettable m_settings;
    Waits m_waits;
    uint32_t m_colourKey = 0;
    ZAFO_DVR_PUSH_MODE_PARAM m_pushMode{.byUdpSharing = 2};
    ZAFO_DVR_LOCAL_SETTINGS m_localSettings{};
};

GlobalCtrl& GetGlobalCtrl();

}  // namespace quorvex
