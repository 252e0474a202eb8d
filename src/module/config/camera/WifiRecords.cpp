#include <quorvex/config/wifi.h>

#include <algorithm>

#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertWifiAccessPoint(OnWire<52> wire, ZAFO_DVR_WIFI_ACCESS_POINT& point) {
    wire.At(0, point.sNetworkName);
    wire.At(32, point.dwField32);
}

void ConvertWifiApList(OnWire<1048> wire, ZAFO_DVR_WIFI_AP_LIST& list) {
    wire.SizeWord(list);
    wire.At(4, list.dwCount);
    const size_t count = std::min<size_t>(list.dwCount, std::size(list.struAccessPoint));
    for (size_t i = 0; i < count; ++i) {
        wire.At(8 + 52 * i, list.struAccessPoint[i], ConvertWifiAccessPoint);
    }
}

void ConvertWifiFourKeys(OnWire<148> wire, ZAFO_DVR_WIFI_FOUR_KEYS& security) {
    wire.At(0, security.dwField0);
    wire.At(4, security.dwField4);
    wire.At(8, security.dwField8);
    wire.At(12, security.dwField12);
    for (size_t i = 0; i < std::size(security.sKey); ++i) {
        wire.Text(16 + 33 * i, security.sKey[i]);
    }
}

void ConvertWifiOneKey(OnWire<68> wire, ZAFO_DVR_WIFI_ONE_KEY& security) {
    wire.At(0, security.dwField0);
    wire.Text(4, security.sKey);
    wire.At(67, security.byField67);
}

void ConvertWifiSubMode(OnWire<104> wire, ZAFO_DVR_WIFI_SUB_MODE& security) {
    wire.At(0, security.byField0);
    wire.At(1, security.bySubMode);
    if (security.bySubMode > 2) return;
    wire.At(4, security.byField4);
    wire.At(8, security.byField8);
    if (security.bySubMode == 2) return;
    wire.At(5, security.byField5);
    wire.At(72, security.byField72);
    if (security.bySubMode == 0) return;
    wire.At(6, security.byField6);
    wire.At(7, security.byField7);
}

void ConvertWifiCfg(OnWire<236> wire, ZAFO_DVR_WIFI_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.IPv4(4, cfg.sAddress1, Octets::Reversed);
    wire.IPv4(8, cfg.sAddress2, Octets::Reversed);
    wire.At(12, cfg.byHardwareAddress);
    wire.At(20, cfg.dwField44);
    wire.At(24, cfg.dwField48);
    wire.IPv4(28, cfg.sAddress3, Octets::Reversed);
    wire.IPv4(32, cfg.sAddress4, Octets::Reversed);
    wire.IPv4(36, cfg.sAddress5, Octets::Reversed);
    wire.Text(48, cfg.sNetworkName);
    wire.At(80, cfg.dwField140);
    wire.At(84, cfg.dwSecurityMode);
    switch (cfg.dwSecurityMode) {
    case 1: return wire.At(88, cfg.uSecurity.struFourKeys, ConvertWifiFourKeys);
    case 2:
    case 4: return wire.At(88, cfg.uSecurity.struOneKey, ConvertWifiOneKey);
    case 3:
    case 5: return wire.At(88, cfg.uSecurity.struSubMode, ConvertWifiSubMode);
    default: break;
    }
}

void ConvertCfg309(OnWire<8> wire, ZAFO_DVR_CFG309& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
}

void ConvertCfg310(OnWire<256> wire, ZAFO_DVR_CFG310& cfg) {
    wire.GetOnly();
    wire.LengthHead(cfg, {.laterMayDiffer = true});
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.dwField8);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_WIFI_AP_LIST, 0x20140, Pace::Slowest},
     .form = Form::Reading,
     .record = kMap<ConvertWifiApList>},
    {.get = {ZAFO_CFG_GET_WIFI, 0x20141},
     .set = {ZAFO_CFG_SET_WIFI, 0x20142},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertWifiCfg>},
    {.get = {ZAFO_CFG_GET_309, 0x20143},
     .set = {ZAFO_CFG_SET_309, 0x20144},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg309>},
    {.get = {ZAFO_CFG_GET_310, 0x20145},
     .form = Form::Reading,
     .record = kMap<ConvertCfg310>,
     .channel = Channel::Sent},
};

}  // namespace

extern constexpr ConfigTable kWifiTable{.rows = kRows};

}  // namespace quorvex
