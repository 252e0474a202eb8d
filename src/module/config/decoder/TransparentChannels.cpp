#include "module/config/decoder/TransparentChannels.h"

#include "base/protocol/Versions.h"
#include "base/wire/DeviceRequest.h"
#include "module/config/decoder/Generations.h"

namespace quorvex {
namespace {

constexpr uint32_t kGet = 0x40515;
constexpr uint32_t kSet = 0x40514;
constexpr uint32_t kGetV30 = 0x40540;
constexpr uint32_t kSetV30 = 0x4053F;

void ConvertChannel(OnWire<20> wire, ZAFO_DVR_TRAN_CHANNEL& channel) {
    wire.Constant<uint8_t>(0, 1);
    wire.At(1, channel.byField0);
    wire.IPv4(4, channel.sIPv4, Octets::Reversed);
    wire.At(8, channel.wPort);
    wire.At(10, channel.byField22);
    wire.At(12, channel.bySerialParameters);
}

void ConvertChannelV30(OnWire<104> wire, ZAFO_DVR_TRAN_CHANNEL_V30& channel) {
    wire.Constant<uint8_t>(0, 1);
    wire.At(1, channel.byField0);
    wire.IPv4(4, channel.struAddress.sIPv4, Octets::Reversed);
    wire.At(28, channel.wPort);
    wire.At(30, channel.byField150);
    wire.At(32, channel.bySerialParameters);
    wire.At(40, channel.byField160);
    wire.At(72, channel.byField192);
}

void ConvertTranInfo(OnWire<1288> wire, ZAFO_DVR_TRAN_INFO& table) {
    wire.SizeWord(table, kUncheckedHead);
    wire.At(4, table.byField4);
    wire.At(6, table.byField6);
    wire.At(8, table.struChannels, ConvertChannel);
}

void ConvertTranInfoV30(OnWire<6664> wire, ZAFO_DVR_TRAN_INFO_V30& table) {
    wire.SizeWord(table, kUncheckedHead);
    wire.At(4, table.byField4);
    wire.At(6, table.byField6);
    wire.At(8, table.struChannels, ConvertChannelV30);
}

void ConvertChannelToV30(FormMap& form, ZAFO_DVR_TRAN_CHANNEL& older, ZAFO_DVR_TRAN_CHANNEL_V30& newer) {
    constexpr size_t kSharedParameters = 5;
    form.Pair(older.byField0, newer.byField0);
    form.Pair(older.sIPv4, newer.struAddress.sIPv4);
    form.Pair(older.wPort, newer.wPort);
    for (size_t i = 0; i < kSharedParameters; ++i)
        form.Pair(older.bySerialParameters[i], newer.bySerialParameters[i]);
}

void ConvertTableToV30(FormMap& form, ZAFO_DVR_TRAN_INFO& older, ZAFO_DVR_TRAN_INFO_V30& newer) {
    form.SizeWords(older, newer, false);
    form.Pair(older.byField4, newer.byField4);
    form.Pair(older.struChannels, newer.struChannels, ConvertChannelToV30);
}

}  // namespace

bool GetTranInfo(const Device& device, ZAFO_DVR_TRAN_INFO* table) {
    return DeviceRequest(device, kGet).Read(ConvertTranInfo, table);
}

bool SetTranInfo(const Device& device, const ZAFO_DVR_TRAN_INFO* table) {
    return DeviceRequest(device, kSet).Record(ConvertTranInfo, table).Send();
}

bool GetTranInfoV30(const Device& login, ZAFO_DVR_TRAN_INFO_V30* table) {
    if (DeviceVersionOf(login) >= kDeviceVersion30)
        return DeviceRequest(login, kGetV30).Read(ConvertTranInfoV30, table);
    return ReadThrough(ConvertTableToV30, table, Target::AsCallerLeft,
                       [&](auto* plain) { return GetTranInfo(login, plain); });
}

bool SetTranInfoV30(const Device& login, const ZAFO_DVR_TRAN_INFO_V30* table) {
    if (DeviceVersionOf(login) < kDeviceVersion30)
        return SetTranInfo(login, Reduced(ConvertTableToV30, table).get());
    return DeviceRequest(login, kSetV30).Record(ConvertTranInfoV30, table).Send();
}

}  // namespace quorvex
