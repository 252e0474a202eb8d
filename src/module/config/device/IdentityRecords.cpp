#include <quorvex/config/identity.h>

#include "base/globalcontrol/DeviceTypeNames.h"
#include "base/protocol/Versions.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

void ConvertIdentity(OnWire<128> wire, ZAFO_DVR_IDENTITY& identity) {
    wire.At(0, identity.byField0);
    wire.At(32, identity.dwField32);
    wire.At(36, identity.dwField36);
    wire.At(40, identity.sSerialNumber);
    wire.At(88, identity.dwFirmwareVersion);
    wire.At(92, identity.dwBuildDate);
    wire.At(96, identity.dwField96);
    wire.At(112, identity.byField112);
    wire.At(118, identity.byDiskCount);
    wire.At(119, identity.byDeviceType);
    wire.At(120, identity.byAnalogChannelCount);
    wire.At(121, identity.byFirstChannel);
    wire.At(122, identity.byField122);
}

void ConvertCfg100(OnWire<132> wire, ZAFO_DVR_IDENTITY_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struIdentity, ConvertIdentity);
}

// A set sends the field; a get gives what is known better from elsewhere, if anything is.
template <typename Field>
void MapOverridden(WireMap wire, size_t offset, Field& field,
                   std::optional<std::type_identity_t<Field>> known) {
    wire.Translate<Field>(
        offset, field, [&](Field value) { return known.value_or(value); }, [](Field value) { return value; });
}

void ConvertCfg1100(OnWire<180> wire, ZAFO_DVR_IDENTITY_EX_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struIdentity, ConvertIdentity);
    const uint8_t shortType = cfg.struIdentity.byDeviceType;
    wire.At(132, cfg.byField132);
    MapOverridden(wire, 133, cfg.byFeatures, wire.Device().info.byte55);
    wire.At(134, cfg.byField134);
    MapOverridden(wire, 137, cfg.byCapability, wire.Device().info.capability);
    MapOverridden(wire, 138, cfg.wDeviceType, shortType ? std::optional<uint16_t>(shortType) : std::nullopt);
    wire.Text(140, cfg.sModelName);
    wire.At(164, cfg.byField164);
    if (wire.IsGet() && shortType != 0 && cfg.sModelName[0] == '\0') {
        SetTerminatedText(cfg.sModelName, GetDeviceTypeName(shortType));
    }
}

// Writes only what the older record and the login tell; the caller's other bytes stay.
void ConvertCfg100To1100(const ZAFO_DVR_IDENTITY_CFG& older, const DeviceFacts& device,
                         ZAFO_DVR_IDENTITY_EX_CFG& newer) {
    newer.dwSize = older.dwSize;
    newer.struIdentity = older.struIdentity;
    newer.byFeatures = device.info.byte55;
    newer.byField134[0] = 0xFF;
    newer.byField134[1] = 0xFF;
    newer.byCapability = device.info.capability;
    newer.wDeviceType = older.struIdentity.byDeviceType;
    SetTerminatedText(newer.sModelName, GetDeviceTypeName(newer.wDeviceType));
    newer.byField164[0] = device.info.capability;
}

bool ServeOldCfg1100(const CONFIG_PARAM& call) {
    const auto older = HeapRecord<ZAFO_DVR_IDENTITY_CFG>(call.input);
    if (call.isGet) {
        const auto newer = HeapRecord<ZAFO_DVR_IDENTITY_EX_CFG>(call.output);
        if (!ReadConfig(call.login, ZAFO_CFG_GET_IDENTITY, call.channel, *older)) return Failure();
        ConvertCfg100To1100(*older, call.Facts(), *newer);
        return Deliver(call, *newer);
    }
    // A get reported the older size, so a caller may come with either.
    if (older->dwSize == sizeof(ZAFO_DVR_IDENTITY_EX_CFG)) older->dwSize = sizeof *older;
    return WriteConfig(call.login, ZAFO_CFG_SET_IDENTITY, call.channel, *older);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_IDENTITY, 0x20000},
     .set = {ZAFO_CFG_SET_IDENTITY, 0x20001},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg100>},
    {.get = {ZAFO_CFG_GET_IDENTITY_EX, 0x1110C2},
     .set = {ZAFO_CFG_SET_IDENTITY_EX, 0x1110C3},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1100>,
     .routine = {ServeOldCfg1100, IsBelow<kDeviceVersion40>}},
};

}  // namespace

extern constexpr ConfigTable kIdentityTable{.rows = kRows};

}  // namespace quorvex
