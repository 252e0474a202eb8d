#include "module/config/decoder/DisplayConfig.h"

#include <algorithm>

#include "base/protocol/Versions.h"
#include "module/config/decoder/DecoderRequest.h"
#include "module/config/decoder/Generations.h"
#include "module/config/decoder/Resolution.h"

namespace quorvex {
namespace {

using Plain = ZAFO_DVR_MATRIX_DISPLAY_CFG;
using V40 = ZAFO_DVR_MATRIX_DISPLAY_CFG_V40;
using V41 = ZAFO_DVR_MATRIX_DISPLAY_CFG_V41;

constexpr uint32_t kGet = 0x4053B;
constexpr uint32_t kSet = 0x4053C;
constexpr uint32_t kGetV40 = 0x111324;
constexpr uint32_t kSetV40 = 0x111325;
constexpr uint32_t kGetV41 = 0x111904;
constexpr uint32_t kSetV41 = 0x111905;

template <typename Display>
void ConvertOlderHead(WireMap wire, Display& display) {
    wire.At(4, display.byField4);
    wire.At(6, display.byResolutionCode);
    wire.At(7, display.byField7);
    wire.At(8, display.dwCount);
    wire.At(12, display.byField12);
    wire.At(28, display.byField28);
}

void ConvertDisplayCfg(OnWire<48> wire, Plain& display) {
    wire.SizeWord(display, {.onGet = HeadRule::kUnchecked});
    ConvertOlderHead(wire, display);
    wire.At(46, display.byField47);
    wire.At(47, display.byMode);
    if (display.byMode <= 1) wire.At(30, display.byModeSettings);
}

void ConvertDisplayCfgV40(OnWire<212> wire, V40& display) {
    wire.SizeWord(display, kCheckedOnGet);
    ConvertOlderHead(wire, display);
    wire.At(30, display.byField30);
    wire.At(31, display.byMode);
    if (display.byMode != 0) return;
    wire.At(32, display.byModeSettings);
    wire.At(48, display.byEntryValue);
}

void ConvertDisplayCfgV41(OnWire<296> wire, V41& display) {
    wire.SizeWord(display, kCheckedOnGet);
    wire.At(4, display.byField4);
    wire.At(7, display.byField7);
    wire.At(8, display.dwResolution);
    wire.At(12, display.dwCount);
    wire.At(16, display.byField16);
    wire.At(52, display.byField52);
    wire.At(54, display.byField54);
    wire.At(55, display.byMode);
    wire.At(56, display.byModeSettings);
    wire.At(92, display.byEntryValues);
    wire.At(128, display.byField128);
}

void ConvertDisplayCfgPlainToV40(FormMap& form, Plain& older, V40& newer) {
    form.SizeWords(older, newer, false);
    form.Pair(older.byField4, newer.byField4);
    form.Pair(older.byResolutionCode, newer.byResolutionCode);
    form.Pair(older.byField7, newer.byField7);
    form.Pair(older.dwCount, newer.dwCount);
    form.Pair(older.byField12, newer.byField12);
    form.Pair(older.byField28, newer.byField28);
    form.Pair(older.byField47, newer.byField30);
    form.Pair(older.byMode, newer.byMode);
    if (older.byMode == 0) form.Pair(older.byModeSettings, newer.byModeSettings);
}

// The resolution's code is chosen within newer.byOutputClass.
void ConvertDisplayCfgV40ToV41(FormMap& form, V40& older, V41& newer) {
    form.SizeWords(older, newer, false);
    form.Pair(older.byField4, newer.byField4);
    form.Pair(older.byField7, newer.byField7);
    form.Pair(older.dwCount, newer.dwCount);
    form.Pair(older.byField12, newer.byField16);
    form.Pair(older.byField28, newer.byField52);
    form.Pair(older.byField30, newer.byField54);
    form.Pair(older.byMode, newer.byMode);
    if (form.ToNewer()) {
        newer.dwResolution = ConvertResolutionCode(older.byResolutionCode).value_or(0);
    } else {
        older.byResolutionCode = ResolutionCodeOf(newer.dwResolution, OutputClass{newer.byOutputClass});
    }
    if (older.byMode != 0) return;
    form.Pair(older.byModeSettings, newer.byModeSettings);
    if (form.ToNewer()) {
        std::fill_n(newer.byEntryValues, std::min<size_t>(older.dwCount, std::size(newer.byEntryValues)),
                    older.byEntryValue);
    } else {
        older.byEntryValue = newer.byEntryValues[0];
    }
}

enum class Road { PlainRecord, V40Record };

bool GetOlder(const Device& login, int32_t channel, Road road, V40* display) {
    if (road == Road::V40Record)
        return ChannelRequest(login, kGetV40, channel).Read(ConvertDisplayCfgV40, display);
    return ReadThrough(ConvertDisplayCfgPlainToV40, display, Target::Cleared, [&](Plain* plain) {
        return ChannelRequest(login, kGet, channel).Read(ConvertDisplayCfg, plain);
    });
}

bool SetOlder(const Device& login, int32_t channel, Road road, const V40* display) {
    if (road == Road::V40Record)
        return ChannelRequest(login, kSetV40, channel).Record(ConvertDisplayCfgV40, display).Send();
    const auto plain = Reduced(ConvertDisplayCfgPlainToV40, display);
    return ChannelRequest(login, kSet, channel).Record(ConvertDisplayCfg, plain.get()).Send();
}

Road RoadOfV40(const Device& login) {
    return DeviceVersionOf(login) < kDeviceVersion40 ? Road::PlainRecord : Road::V40Record;
}

// Unlike the V40 calls, these give the V40 record to that very version only.
Road RoadOfV41(const DeviceFacts& device) {
    return device.version == kDeviceVersion40 ? Road::V40Record : Road::PlainRecord;
}

}  // namespace

bool GetDisplayCfg(const Device& device, int32_t channel, ZAFO_DVR_MATRIX_DISPLAY_CFG* display) {
    return ChannelByteRequest(device, kGet, channel).Read(ConvertDisplayCfg, display);
}

bool SetDisplayCfg(const Device& device, int32_t channel, const ZAFO_DVR_MATRIX_DISPLAY_CFG* display) {
    return ChannelByteRequest(device, kSet, channel).Record(ConvertDisplayCfg, display).Send();
}

bool GetDisplayCfgV40(const Device& login, int32_t channel, ZAFO_DVR_MATRIX_DISPLAY_CFG_V40* display) {
    return GetOlder(login, channel, RoadOfV40(login), display);
}

bool SetDisplayCfgV40(const Device& login, int32_t channel, const ZAFO_DVR_MATRIX_DISPLAY_CFG_V40* display) {
    return SetOlder(login, channel, RoadOfV40(login), display);
}

bool GetDisplayCfgV41(const Device& login, int32_t channel, ZAFO_DVR_MATRIX_DISPLAY_CFG_V41* display) {
    if (!display) return Fail(ZAFO_ERR_PARAMETER);
    const DeviceFacts* device = &login.Facts();
    const MutableBytes target = MutableBytesAt(display, sizeof(V41));
    uint8_t outputClass = target[offsetof(V41, byOutputClass)];  // no device sends it

    V41 read{};
    if (device->version >= kDeviceVersion41) {
        if (!ChannelRequest(login, kGetV41, channel).Read(ConvertDisplayCfgV41, &read)) return Failure();
    } else {
        V40 older{};
        if (!GetOlder(login, channel, RoadOfV41(*device), &older) ||
            !ToNewerForm(ConvertDisplayCfgV40ToV41, older, read))
            return Failure();
        const OutputClass found = ClassOfCode(older.byResolutionCode);
        if (device->info.deviceType == kDeviceTypeWithOutputClasses && found != OutputClass::None)
            outputClass = static_cast<uint8_t>(found);
    }
    read.byOutputClass = outputClass;
    CopyBytes(target, BytesOf(read));
    return true;
}

bool SetDisplayCfgV41(const Device& login, int32_t channel, const ZAFO_DVR_MATRIX_DISPLAY_CFG_V41* display) {
    if (!display) return Fail(ZAFO_ERR_PARAMETER);
    const DeviceFacts* device = &login.Facts();
    if (device->version >= kDeviceVersion41)
        return ChannelRequest(login, kSetV41, channel).Record(ConvertDisplayCfgV41, display).Send();

    const auto copy = HeapRecord<V41>(BytesAt(display, sizeof(V41)));
    if (device->info.deviceType != kDeviceTypeWithOutputClasses)
        copy->byOutputClass = static_cast<uint8_t>(ClassOfOutput(static_cast<uint32_t>(channel)));
    return SetOlder(login, channel, RoadOfV41(*device), Reduced(ConvertDisplayCfgV40ToV41, copy.get()).get());
}

}  // namespace quorvex
