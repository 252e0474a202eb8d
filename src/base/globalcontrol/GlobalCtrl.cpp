#include "base/globalcontrol/GlobalCtrl.h"

#include <algorithm>
#include <functional>

#include "base/error/LastError.h"
#include "jorm/bytes/Bytes.h"
#include "jorm/crypto/Secrets.h"

namespace quorvex {
namespace {

constexpr uint32_t kShortestConnectWaitMs = 300;
constexpr uint32_t kLongestConnectWaitMs = 75000;
constexpr uint32_t kShortestRecvTimeOutMs = 1000;
constexpr uint64_t kLongTimeOutFactor = 6;
constexpr uint64_t kSlowLongTimeOutFactor = 18;

}  // namespace

GlobalCtrl& GetGlobalCtrl() {
    static auto& instance = *new GlobalCtrl;
    return instance;
}

template <typename T>
T GlobalCtrl::Read(const T& setting) const {
    const std::lock_guard lock(m_mutex);
    return setting;
}

template <typename T>
void GlobalCtrl::Write(T& setting, const T& value) {
    const std::lock_guard lock(m_mutex);
    setting = value;
}

void GlobalCtrl::SetReconnect(Reconnect reconnect) {
    Write(m_settings.reconnect, reconnect);
}

GlobalCtrl::Reconnect GlobalCtrl::GetReconnect() const {
    return Read(m_settings.reconnect);
}

void GlobalCtrl::SetConnectTime(uint32_t waitMs, uint32_t attempts) {
    m_waits.connectWaitMs = std::clamp(waitMs, kShortestConnectWaitMs, kLongestConnectWaitMs);
    Write(m_settings.connectAttempts, attempts);
}

uint32_t GlobalCtrl::GetConnectTime() const {
    return m_waits.connectWaitMs.load(std::memory_order_relaxed);
}

uint32_t GlobalCtrl::GetConnectAttempts() const {
    return Read(m_settings.connectAttempts);
}

void GlobalCtrl::SetRecvTimeOut(uint32_t timeOutMs) {
    m_waits.recvTimeOutMs = std::max(timeOutMs, kShortestRecvTimeOutMs);
}

uint32_t GlobalCtrl::GetRecvTimeOut() const {
    return m_waits.recvTimeOutMs.load(std::memory_order_relaxed);
}

uint32_t GlobalCtrl::GetLongTimeOut() const {
    const uint64_t factor = GetNetworkEnvironment() ? kSlowLongTimeOutFactor : kLongTimeOutFactor;
    // Wrapping would turn a very long time-out into a short one.
    return static_cast<uint32_t>(std::min<uint64_t>(GetRecvTimeOut() * factor, UINT32_MAX));
}

void GlobalCtrl::SetNetworkEnvironment(bool slow) {
    m_waits.slowNetwork = slow;
}

bool GlobalCtrl::GetNetworkEnvironment() const {
    return m_waits.slowNetwork.load(std::memory_order_relaxed);
}

void GlobalCtrl::EnableRelogon(bool enable) {
    Write(m_settings.relogon, enable);
}

bool GlobalCtrl::IsRelogonEnabled() const {
    return Read(m_settings.relogon);
}

void GlobalCtrl::SetCapturePictureMode(uint32_t mode) {
    Write(m_settings.captureMode, mode);
}

uint32_t GlobalCtrl::GetCapturePictureMode() const {
    return Read(m_settings.captureMode);
}

void GlobalCtrl::SetShowMode(ShowMode show) {
    const std::lock_guard lock(m_mutex);
    m_settings.showMode = show.mode;
    m_colourKey = show.colourKey;
}

GlobalCtrl::ShowMode GlobalCtrl::GetShowMode() const {
    const std::lock_guard lock(m_mutex);
    return {m_settings.showMode, m_colourKey};
}

void GlobalCtrl::SetAudioMode(bool shared) {
    Write(m_settings.sharedAudio, shared);
}

bool GlobalCtrl::IsAudioShareMode() const {
    return Read(m_settings.sharedAudio);
}

void GlobalCtrl::SetPushModeParam(const ZAFO_DVR_PUSH_MODE_PARAM& param) {
    Write(m_pushMode, {.byUdpSharing = param.byUdpSharing, .byApplicationAudio = param.byApplicationAudio});
}

ZAFO_DVR_PUSH_MODE_PARAM GlobalCtrl::GetPushModeParam() const {
    return Read(m_pushMode);
}

bool GlobalCtrl::SetSDKLocalConfig(const ZAFO_DVR_LOCAL_SETTINGS& settings) {
    Write(m_localSettings, settings);
    const Bytes keyBlock = BytesOf(settings.byLoginKeyBlock);
    const bool holdsKey = std::any_of(keyBlock.begin(), keyBlock.begin() + sizeof(uint32_t), std::identity());
    if (holdsKey && !InstallLoginKey(keyBlock)) return Fail(ZAFO_ERR_PARAMETER);
    return true;
}

ZAFO_DVR_LOCAL_SETTINGS GlobalCtrl::GetSDKLocalConfig() const {
    return Read(m_localSettings);
}

uint8_t GlobalCtrl::GetLocalConfigByte1() const {
    return Read(m_localSettings.byWaveAudio);
}

uint8_t GlobalCtrl::GetListenDescriptorShare() const {
    return Read(m_localSettings.byListenDescriptorShare);
}

void GlobalCtrl::Waits::Reset() {
    connectWaitMs = kConnectWaitMs;
    recvTimeOutMs = kRecvTimeOutMs;
    slowNetwork = false;
}

void GlobalCtrl::ResetLocalConfig() {
    Write(m_settings, {});
    m_waits.Reset();
}

}  // namespace quorvex
