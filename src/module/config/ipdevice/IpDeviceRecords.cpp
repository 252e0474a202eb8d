#include "module/config/ipdevice/IpDeviceRecords.h"

#include <algorithm>

namespace quorvex {
namespace {

constexpr uint32_t kFirstWithIpDevicesEx = 0x030125DE;

void ConvertSourceKind2(OnWire<252> wire, ZAFO_DVR_SOURCE_KIND2& source) {
    wire.At(0, source.byField0);
    wire.Address(4, source.struAddress, Octets::Network);
    wire.At(28, source.wField148);
    wire.At(30, source.wField150);
    wire.At(32, source.byField152);
    wire.At(64, source.wField184);
    wire.At(70, source.byField190);
}

void ConvertSourceKind3(OnWire<252> wire, ZAFO_DVR_SOURCE_KIND3& source) {
    wire.At(0, source.byField0);
    wire.Address(4, source.struAddress4, Octets::Network);
    wire.At(28, source.wField148);
    wire.At(30, source.byField150);
    wire.Address(32, source.struAddress152, Octets::Network);
    wire.At(56, source.wField296);
    wire.At(60, source.byField300);
    wire.At(92, source.wField332);
    wire.At(94, source.wField334);
    wire.At(96, source.byField336);
    wire.At(192, source.wField432);
    wire.At(196, source.byField436);
    wire.At(198, source.byField438);
    wire.At(199, source.byField439);
}

void ConvertSourceKind4(OnWire<252> wire, ZAFO_DVR_SOURCE_KIND4& source) {
    wire.At(0, source.byField0);
    wire.At(242, source.wField242);
    wire.At(244, source.byField244);
}

void ConvertSourceKind5(OnWire<252> wire, ZAFO_DVR_SOURCE_KIND5& source) {
    wire.At(0, source.byField0);
    wire.At(4, source.byField4);
    wire.At(68, source.wField68);
    wire.At(70, source.wField70);
    wire.At(72, source.byField72);
    wire.At(104, source.wField104);
    wire.At(108, source.byField108);
}

void ConvertSourceKind6(OnWire<252> wire, ZAFO_DVR_SOURCE_KIND6& source) {
    wire.At(0, source.byField0);
    wire.At(2, source.wField2);
    wire.At(4, source.dwField4);
    wire.At(8, source.byField8);
}

void ConvertCfg1048(OnWire<4744> wire, ZAFO_DVR_IP_DEVICES_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struDevices, ConvertIpDevice);
    wire.Bits(3588, cfg.byDeviceFlags);
    wire.At(3592, cfg.struChannels, ConvertIPChanInfoEntry);
}

void ConvertCfg1060(OnWire<6792> wire, ZAFO_DVR_IP_DEVICES_EX_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struDevices, ConvertIPDevInfoEntry);
    wire.Bits(5636, cfg.byDeviceFlags);
    wire.At(5640, cfg.struChannels, ConvertIPChanInfoEntry);
}

void ConvertCfg1062(OnWire<27696> wire, ZAFO_DVR_CHANNEL_SOURCES_CFG& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.dwAnalogChannelCount);
    wire.At(12, cfg.dwIpChannelCount);
    wire.At(16, cfg.dwFirstIpChannel);
    wire.Bits(20, cfg.byDeviceFlags);
    wire.At(28, cfg.struDevices, ConvertIPDevInfoEntry);
    wire.At(11292, cfg.struSources, ConvertTaggedEntry);
}

// Some types had the record before there was a bit to announce it.
bool LacksChannelSources(const DeviceFacts& device) {
    constexpr uint8_t kHasChannelSources = 0x80;
    constexpr uint16_t kEarlyTypes[] = {110, 111, 114, 115, 179, 199, 200, 201, 202, 203, 2301};
    return !(device.info.capability & kHasChannelSources) &&
           std::ranges::count(kEarlyTypes, device.info.deviceType) == 0;
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_IP_DEVICES, 0x110150, Pace::Slowest},
     .set = {ZAFO_CFG_SET_IP_DEVICES, 0x110151, Pace::Slowest},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1048>},
    {.get = {ZAFO_CFG_GET_IP_DEVICES_EX, 0x110152, Pace::Slowest},
     .set = {ZAFO_CFG_SET_IP_DEVICES_EX, 0x110153, Pace::Slowest},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1060>,
     .routine = {ServeOldCfg1060, IsBelow<kFirstWithIpDevicesEx>}},
    {.get = {ZAFO_CFG_GET_CHANNEL_SOURCES, 0x110154},
     .set = {ZAFO_CFG_SET_CHANNEL_SOURCES, 0x110155},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1062>,
     .channel = Channel::Sent,
     .routine = {ServeOldCfg1062, LacksChannelSources}},
};

}  // namespace

void ConvertIpDevice(OnWire<112> wire, ZAFO_DVR_IP_DEVICE& entry) {
    wire.At(0, entry.dwEnabled);
    wire.At(4, entry.byField4);
    wire.At(36, entry.byField36);
    wire.Address(52, entry.struAddress, Octets::Reversed);
    wire.At(76, entry.wField196);
    wire.At(78, entry.byField198);
}

void ConvertIPDevInfoEntry(OnWire<176> wire, ZAFO_DVR_IP_DEVICE_EX& entry) {
    wire.At(0, entry.byEnabled);
    wire.At(1, entry.byField1);
    wire.At(4, entry.byField4);
    wire.At(36, entry.byField36);
    wire.At(52, entry.byField52);
    wire.Address(116, entry.struAddress, Octets::Reversed);
    wire.At(140, entry.wField260);
    wire.At(142, entry.byField262);
}

void ConvertIPChanInfoEntry(OnWire<36> wire, ZAFO_DVR_IP_CHANNEL& entry) {
    wire.At(0, entry.byField0);
}

void ConvertCfg186(OnWire<252> wire, ZAFO_DVR_CFG186& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.byField4);
    wire.Address(8, cfg.struAddress8, Octets::Reversed);
    wire.At(32, cfg.wField152);
    wire.At(34, cfg.byField154);
    wire.Address(104, cfg.struAddress224, Octets::Reversed);
    wire.At(128, cfg.wField368);
    wire.At(130, cfg.byField370);
    wire.At(134, cfg.byField374);
    wire.At(140, cfg.byField380);
}

void ConvertTaggedEntry(OnWire<256> wire, ZAFO_DVR_CHANNEL_SOURCE& source) {
    wire.At(0, source.byKind);
    switch (source.byKind) {
    case 0: return wire.At(4, source.uSource.struIpChannel, ConvertIPChanInfoEntry);
    case 1: return wire.At(4, source.uSource.struKind1, ConvertCfg186);
    case 2: return wire.At(4, source.uSource.struKind2, ConvertSourceKind2);
    case 3: return wire.At(4, source.uSource.struKind3, ConvertSourceKind3);
    case 4: return wire.At(4, source.uSource.struKind4, ConvertSourceKind4);
    case 5: return wire.At(4, source.uSource.struKind5, ConvertSourceKind5);
    case 6: return wire.At(4, source.uSource.struKind6, ConvertSourceKind6);
    default: return;
    }
}

extern constexpr ConfigTable kIpDevicesTable{.rows = kRows};

}  // namespace quorvex
