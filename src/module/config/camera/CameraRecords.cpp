#include <quorvex/config/camera.h>

#include <algorithm>

#include "base/protocol/Versions.h"
#include "module/config/common/ChannelGroup.h"
#include "module/config/recorder/WirelessItems.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertWirelessItemType1(OnWire<296> wire, ZAFO_DVR_WIRELESS_ITEM_TYPE1& item) {
    wire.At(0, item.sField0);
    wire.At(32, item.byField32);
    wire.At(36, item.struMask);
    wire.Bits(56, item.byFlag);
    wire.At(72, item.byField200);
}

void ConvertWirelessItem(OnWire<1908> wire, ZAFO_DVR_WIRELESS_ITEM& item) {
    wire.At(0, item.byType);
    switch (item.byType) {
    case 1: return wire.At(4, item.uBody.struType1, ConvertWirelessItemType1);
    case 2: return wire.At(4, item.uBody.struType2, ConvertWirelessItemType2);
    case 3: return wire.At(4, item.uBody.struType3, ConvertWirelessItemType3);
    default: break;
    }
}

void ConvertCfg3209(OnWire<15332> wire, ZAFO_DVR_WIRELESS_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struItem, ConvertWirelessItem);
}

void ConvertCfg3211(OnWire<68> wire, ZAFO_DVR_CFG3211& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.byField6);
}

void ConvertCfg3218(OnWire<36> wire, ZAFO_DVR_CFG3218& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg3221(OnWire<44> wire, ZAFO_DVR_CFG3221& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg3232(OnWire<1048> wire, ZAFO_DVR_CFG3232& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.Raw(24, cfg.dwField24);
}

void ConvertCfg3234(OnWire<36> wire, ZAFO_DVR_CFG3234& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.dwField12);
    wire.At(16, cfg.wField16);
    wire.At(18, cfg.wField18);
}

void ConvertCfg3314(OnWire<144> wire, ZAFO_DVR_CFG3314& cfg) {
    wire.LengthHead(cfg);
    RefuseLaterVersions(wire, "ConvertCfg3314");
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.wField12);
    wire.At(14, cfg.wField14);
}

void ConvertRemoteCtrl3205(OnWire<40> wire, ZAFO_DVR_CONTROL3205& control) {
    wire.SizeWord(control);
    wire.At(4, control.dwField4);
    wire.At(8, control.wField8);
}

void ConvertRemoteCtrl3207(OnWire<24> wire, ZAFO_DVR_CONTROL3207& control) {
    wire.SizeWord(control);
    wire.At(4, control.dwField4);
}

void ConvertRemoteCtrl3208(OnWire<24> wire, ZAFO_DVR_CONTROL3208& control) {
    wire.SizeWord(control);
    wire.At(4, control.dwField4);
    wire.At(8, control.byField8);
}

void ConvertRemoteCtrl3213(OnWire<56> wire, ZAFO_DVR_CONTROL3213& control) {
    wire.SizeWord(control);
    wire.At(4, control.dwField4);
    wire.At(8, control.dwField8);
    wire.At(12, control.struPoint);
    wire.At(16, control.dwField20);
    wire.At(20, control.dwField24);
}

void ConvertRemoteCtrl3214(OnWire<52> wire, ZAFO_DVR_CONTROL3214& control) {
    wire.SizeWord(control);
    wire.At(4, control.dwField4);
    wire.At(8, control.dwField8);
    wire.At(12, control.struPoint);
    wire.At(16, control.dwField20);
    wire.At(20, control.wField24);
}

void ConvertRemoteCtrl3215(OnWire<56> wire, ZAFO_DVR_CONTROL3215& control) {
    wire.SizeWord(control);
    wire.At(4, control.dwField4);
    wire.At(8, control.dwField8);
    wire.At(12, control.struPoint);
    wire.At(16, control.wField20);
    wire.At(18, control.wField22);
    wire.At(20, control.wField24);
    wire.At(22, control.wField26);
}

void ConvertRemoteCtrl3220(OnWire<80> wire, ZAFO_DVR_CONTROL3220& control) {
    wire.SizeWord(control);
    wire.At(4, control.byField4);
    wire.At(8, control.byField8);
}

// First-generation devices number the argument of these actions from 0.
bool CountsFromZero(const DeviceFacts& device, uint32_t action) {
    constexpr uint32_t kActions[] = {34, 35, 36, 44, 45};
    return device.version < kDeviceVersion30 && std::ranges::count(kActions, action) > 0;
}

void ConvertRemoteCtrl3313(OnWire<12> wire, ZAFO_DVR_CONTROL3313& control) {
    wire.ClientSize(control);
    wire.At(0, control.dwField4);
    wire.At(4, control.dwAction);
    const uint32_t shift = CountsFromZero(wire.Device(), control.dwAction) ? 1 : 0;
    wire.Translate<uint32_t>(
        8, control.dwArgument, [=](uint32_t value) { return value + shift; },
        [=](uint32_t value) { return value - shift; });
}

void ConvertRemoteCtrl3316(OnWire<76> wire, ZAFO_DVR_CONTROL3316& control) {
    wire.SizeWord(control);
    wire.At(4, control.dwField4);
    wire.At(8, control.struPoint);
    wire.At(12, control.byField16);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_WIRELESS, 0x11300B},
     .set = {ZAFO_CFG_SET_WIRELESS, 0x11300C},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3209>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3211, 0x11300D},
     .set = {ZAFO_CFG_SET_3211, 0x11300E},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3211>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3218, 0x113015},
     .set = {ZAFO_CFG_SET_3218, 0x113016},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3218>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3221, 0x113018}, .form = Form::Reading, .record = kMap<ConvertCfg3221>},
    {.get = {ZAFO_CFG_GET_3232, 0x113021},
     .set = {ZAFO_CFG_SET_3232, 0x113022},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3232>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3234, 0x113023},
     .set = {ZAFO_CFG_SET_3234, 0x113024},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3234>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3314, 0x11330D},
     .set = {ZAFO_CFG_SET_3314, 0x11330E},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3314>,
     .channel = Channel::Sent},
};

constexpr RemoteControlRow kControls[] = {
    {.code = {ZAFO_CONTROL_3205, 0x113005}, .record = kMap<ConvertRemoteCtrl3205>},
    {.code = {ZAFO_CONTROL_3206, 0x113006}, .record = kMap<ConvertRemoteCtrl3205>},
    {.code = {ZAFO_CONTROL_3207, 0x113009}, .record = kMap<ConvertRemoteCtrl3207>},
    {.code = {ZAFO_CONTROL_3208, 0x11300A}, .record = kMap<ConvertRemoteCtrl3208>},
    {.code = {ZAFO_CONTROL_3213, 0x11300F}, .record = kMap<ConvertRemoteCtrl3213>},
    {.code = {ZAFO_CONTROL_3214, 0x113010}, .record = kMap<ConvertRemoteCtrl3214>},
    {.code = {ZAFO_CONTROL_3215, 0x113011}, .record = kMap<ConvertRemoteCtrl3215>},
    {.code = {ZAFO_CONTROL_3220, 0x113017}, .record = kMap<ConvertRemoteCtrl3220>},
    {.code = {ZAFO_CONTROL_3223, 0x11301A}},
    {.code = {ZAFO_CONTROL_3311, 0x11330C}, .record = kMap<ConvertRemoteCtrl3207>},
    {.code = {ZAFO_CONTROL_3312, 0x11330B}, .record = kMap<ConvertRemoteCtrl3207>},
    {.code = {ZAFO_CONTROL_3313, 0x30200}, .record = kMap<ConvertRemoteCtrl3313>},
    {.code = {ZAFO_CONTROL_3316, 0x11330F}, .record = kMap<ConvertRemoteCtrl3316>},
};

}  // namespace

extern constexpr ConfigTable kCameraTable{.rows = kRows, .controls = kControls};

}  // namespace quorvex
