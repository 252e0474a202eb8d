// The newer lists of IP devices on recorders that only know an older one.
#include "module/config/ipdevice/IpDeviceRecords.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

// These recorders number their IP channels from behind the most analog channels that they can have.
constexpr uint32_t kFirstIpChannel = 33;

void ConvertDevice1048To1060(FormMap& form, ZAFO_DVR_IP_DEVICE& older, ZAFO_DVR_IP_DEVICE_EX& newer) {
    form.Pair(older.dwEnabled, newer.byEnabled);
    form.Pair(older.byField4, newer.byField4);
    form.Pair(older.byField36, newer.byField36);
    form.Pair(older.struAddress, newer.struAddress);
    form.Pair(older.wField196, newer.wField260);
}

void ConvertCfg1048To1060(FormMap& form, ZAFO_DVR_IP_DEVICES_CFG& older, ZAFO_DVR_IP_DEVICES_EX_CFG& newer) {
    form.SizeWords(older, newer, false);
    form.Pair(older.struDevices, newer.struDevices, ConvertDevice1048To1060);
    form.Pair(older.byDeviceFlags, newer.byDeviceFlags);
    form.Pair(older.struChannels, newer.struChannels);
}

void ConvertChannelToSource(FormMap& form, ZAFO_DVR_IP_CHANNEL& older, ZAFO_DVR_CHANNEL_SOURCE& newer) {
    if (newer.byKind == 0) form.Pair(older, newer.uSource.struIpChannel);
}

void ConvertCfg1060To1062(FormMap& form, ZAFO_DVR_IP_DEVICES_EX_CFG& older,
                          ZAFO_DVR_CHANNEL_SOURCES_CFG& newer) {
    form.SizeWords(older, newer, false);
    form.Pair(older.byDeviceFlags, newer.byDeviceFlags);
    form.Pair(older.struDevices, newer.struDevices);
    form.Pair(older.struChannels, newer.struSources, ConvertChannelToSource);
}

// The older record has no counts, but the login gave them.
bool GetThroughIpDevices(const CONFIG_PARAM& call) {
    const auto older = HeapRecord<ZAFO_DVR_IP_DEVICES_EX_CFG>();
    const auto newer = HeapRecord<ZAFO_DVR_CHANNEL_SOURCES_CFG>();
    newer->dwField4 = 1;
    newer->dwAnalogChannelCount = call.Facts().info.channelCount;
    newer->dwIpChannelCount = call.Facts().word76;
    newer->dwFirstIpChannel = kFirstIpChannel;
    return ReadConfig(call.login, ZAFO_CFG_GET_IP_DEVICES_EX, call.channel, *older) &&
           ToNewerForm(ConvertCfg1060To1062, *older, *newer) && Deliver(call, *newer);
}

}  // namespace

bool ServeOldCfg1060(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_IP_DEVICES, ZAFO_CFG_SET_IP_DEVICES}, ConvertCfg1048To1060,
                        Target::AsCallerLeft);
}

bool ServeOldCfg1062(const CONFIG_PARAM& call) {
    if (call.isGet) return GetThroughIpDevices(call);
    return ServeThrough(call, {ZAFO_CFG_GET_IP_DEVICES_EX, ZAFO_CFG_SET_IP_DEVICES_EX}, ConvertCfg1060To1062);
}

}  // namespace quorvex
