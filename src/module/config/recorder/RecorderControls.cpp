#include "module/config/common/CommonFields.h"
#include "module/config/numbered/Settings6000.h"
#include "module/config/recorder/RecorderRecords.h"
#include "module/config/road/ConfigRow.h"
#include "module/vod/RecordingRecords.h"

namespace quorvex {
namespace {

void ConvertRemoteCtrl6015(OnWire<40> wire, ZAFO_DVR_CONTROL6015& control) {
    wire.LengthHead(control);
    wire.At(4, control.dwField4);
}

void ConvertRemoteCtrl6106(OnWire<24> wire, ZAFO_DVR_CONTROL6106& control) {
    wire.At(0, control.dwSize);
    wire.At(4, control.dwField4);
    wire.At(8, control.dwField8);
}

void ConvertRemoteCtrl6107(OnWire<40> wire, ZAFO_DVR_CONTROL6107& control) {
    wire.LengthHead(control);
    wire.At(4, control.dwField4);
    wire.At(8, control.byField8);
}

void ConvertRemoteCtrl6144(OnWire<272> wire, ZAFO_DVR_CONTROL6144& control) {
    wire.At(0, control.struStream, ConvertStreamInfoHostToNet);
    wire.At(72, control.dwField72);
    wire.At(76, control.dwField76);
    wire.At(80, control.byField80);
}

void ConvertRemoteCtrl6216Kind0(OnWire<18> wire, ZAFO_DVR_CONTROL6216_KIND0& body) {
    wire.Scrambled(0, body.sSecret);
    wire.At(16, body.byField16);
    wire.At(17, body.byField17);
}

void ConvertRemoteCtrl6216(OnWire<388> wire, ZAFO_DVR_CONTROL6216& control) {
    wire.LengthHead(control);
    wire.Address(4, control.struAddress, Octets::Network);
    wire.At(132, control.byKind);
    if (control.byKind == 0) wire.At(28, control.uBody.struKind0, ConvertRemoteCtrl6216Kind0);
    if (control.byKind == 1) wire.At(28, control.uBody.byKind1);
}

void ConvertRemoteCtrl6220(OnWire<44> wire, ZAFO_DVR_CONTROL6220& control) {
    wire.LengthHead(control);
    wire.At(4, control.dwField4);
    wire.At(8, control.dwField8);
}

void ConvertRemoteCtrl6221(OnWire<96> wire, ZAFO_DVR_CONTROL6221& control) {
    wire.LengthHead(control);
    wire.At(4, control.dwField4);
    wire.At(8, control.dwField8);
    wire.At(12, control.dwField12);
    wire.Text(16, control.sField16, 31);
    wire.Text(48, control.sField48, 15);
}

void ConvertRemoteCtrl6223(OnWire<92> wire, ZAFO_DVR_CONTROL6223& control) {
    wire.LengthHead(control);
    wire.Text(4, control.sField4, 15);
    wire.Text(20, control.sField20, 15);
    wire.Address(36, control.struAddress, Octets::Network);
}

void ConvertRemoteCtrl6225(OnWire<40> wire, ZAFO_DVR_CONTROL6225& control) {
    wire.LengthHead(control);
    wire.At(4, control.dwField4);
}

void ConvertRemoteCtrl6227(OnWire<72> wire, ZAFO_DVR_CONTROL6227& control) {
    wire.LengthHead(control);
    wire.At(4, control.dwField4);
    wire.At(8, control.dwField8);
    wire.At(12, control.dwField12);
    wire.Address(16, control.struAddress, Octets::Network);
}

constexpr RemoteControlRow kControls[] = {
    {.code = {ZAFO_CONTROL_6015, 0x116130}, .record = kMap<ConvertRemoteCtrl6015>},
    {.code = {ZAFO_CONTROL_6016, 0x116131, Pace::Slower}, .record = kMap<ConvertRemoteCtrl6015>},
    {.code = {ZAFO_CONTROL_6106, 0x11612E}, .record = kMap<ConvertRemoteCtrl6106>},
    {.code = {ZAFO_CONTROL_6107, 0x11612F}, .record = kMap<ConvertRemoteCtrl6107>},
    {.code = {ZAFO_CONTROL_6138, 0x116129}, .record = kMap<ConvertCfg6147>},
    {.code = {ZAFO_CONTROL_6139, 0x11612A}, .record = kMap<ConvertRemoteCtrl6139>},
    {.code = {ZAFO_CONTROL_6144, 0x116145}, .record = kMap<ConvertRemoteCtrl6144>},
    {.code = {ZAFO_CONTROL_6213, 0x116213}},
    {.code = {ZAFO_CONTROL_6216, 0x116216}, .record = kMap<ConvertRemoteCtrl6216>},
    {.code = {ZAFO_CONTROL_6217, 0x116217}, .record = kMap<ConvertRemoteCtrl6216>},
    {.code = {ZAFO_CONTROL_6220, 0x11621A}, .record = kMap<ConvertRemoteCtrl6220>},
    {.code = {ZAFO_CONTROL_6221, 0x11621B}, .record = kMap<ConvertRemoteCtrl6221>},
    {.code = {ZAFO_CONTROL_6223, 0x11621D}, .record = kMap<ConvertRemoteCtrl6223>},
    {.code = {ZAFO_CONTROL_6225, 0x11621F}, .record = kMap<ConvertRemoteCtrl6225>},
    {.code = {ZAFO_CONTROL_6226, 0x116220}, .record = kMap<ConvertRemoteCtrl6225>},
    {.code = {ZAFO_CONTROL_6227, 0x116221}, .record = kMap<ConvertRemoteCtrl6227>},
    {.code = {ZAFO_CONTROL_6228, 0x116222}, .record = kMap<ConvertRemoteCtrl6227>},
    {.code = {ZAFO_CONTROL_6230, 0x116224}, .record = kMap<ConvertFCInfo>},
    {.code = {ZAFO_CONTROL_6231, 0x116225}, .record = kMap<ConvertFCInfo>},
};

}  // namespace

void ConvertFCInfo(OnWire<84> wire, ZAFO_DVR_FC_INFO& info) {
    wire.LengthHead(info);
    wire.At(4, info.dwField4);
    wire.At(8, info.dwField8);
    wire.At(12, info.dwField12);
    wire.At(16, info.dwField16);
    wire.Text(20, info.sField20, 31);
}

extern constexpr ConfigTable kRecorderControlsTable{.controls = kControls};

}  // namespace quorvex
