#include <quorvex/config/snap.h>

#include "base/protocol/Versions.h"
#include "module/config/road/ConfigRow.h"
#include "module/config/snap/ShootRecords.h"

namespace quorvex {
namespace {

void ConvertCfg134(OnWire<96> wire, ZAFO_DVR_CFG134& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.IPv4(8, cfg.sIPv4, Octets::Reversed);
    wire.At(12, cfg.dwField24);
    wire.At(16, cfg.byField28);
    wire.At(48, cfg.byField60);
    wire.At(64, cfg.dwField76);
    wire.At(68, cfg.wField80);
    wire.At(70, cfg.wField82);
    wire.At(72, cfg.byField84);
}

void ConvertCfg1070(OnWire<8> wire, ZAFO_DVR_CFG1070& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg1072(OnWire<20> wire, ZAFO_DVR_CFG1072& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.wField6);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.dwField12);
    wire.At(16, cfg.byField16);
    wire.At(17, cfg.byField17);
}

void ConvertCfg1074(OnWire<16> wire, ZAFO_DVR_CFG1074& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg1076(OnWire<64> wire, ZAFO_DVR_CFG1076& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(12, cfg.wField12);
    wire.At(28, cfg.byField28);
    wire.At(29, cfg.byField29);
    wire.At(30, cfg.byField30);
    wire.At(31, cfg.byField31);
}

void ConvertCfg1078(OnWire<64> wire, ZAFO_DVR_CFG1078& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.byField6);
    wire.At(7, cfg.byField7);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.byField12);
    wire.At(13, cfg.byField13);
    wire.At(14, cfg.byField14);
    wire.At(15, cfg.byField15);
    wire.At(16, cfg.wField16);
}

void ConvertCfg1080(OnWire<152> wire, ZAFO_DVR_CFG1080& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(24, cfg.byField24);
}

void ConvertCfg1086(OnWire<76> wire, ZAFO_DVR_CFG1086& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(7, cfg.byField7);
    wire.At(8, cfg.wField8);
    wire.At(10, cfg.wField10);
    wire.At(12, cfg.byField12);
    wire.At(18, cfg.wField18);
}

void ConvertCfg1088(OnWire<164> wire, ZAFO_DVR_CFG1088& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(32, cfg.byField32);
    wire.At(33, cfg.byField33);
    wire.At(34, cfg.byField34);
    wire.At(36, cfg.wField36);
    wire.At(38, cfg.wField38);
}

void ConvertCfg1090(OnWire<1216> wire, ZAFO_DVR_CFG1090& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.wField4);
    wire.At(264, cfg.byField264);
    wire.At(282, cfg.wField282);
    wire.At(296, cfg.byField296);
    wire.At(297, cfg.byField297);
    wire.At(298, cfg.wField298);
    wire.At(300, cfg.dwField300);
    wire.At(304, cfg.dwField304);
    wire.At(308, cfg.byField308);
    wire.At(309, cfg.byField309);
    wire.At(310, cfg.wField310);
    wire.At(312, cfg.dwField312);
}

void ConvertCfg1092(OnWire<132> wire, ZAFO_DVR_CFG1092& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(10, cfg.wField10);
    wire.At(12, cfg.byField12);
    wire.At(14, cfg.wField14);
    wire.At(16, cfg.struRect);
    wire.At(56, cfg.dwField96);
    wire.At(60, cfg.byField100);
    wire.At(61, cfg.byField101);
    wire.At(62, cfg.byField102);
    wire.At(63, cfg.byField103);
}

void ConvertCfg1094(OnWire<32> wire, ZAFO_DVR_CFG1094& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(10, cfg.wField10);
    wire.At(12, cfg.byField12);
}

void ConvertCfg1096(OnWire<584> wire, ZAFO_DVR_CFG1096& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.wField4);
    wire.At(6, cfg.wField6);
    wire.Addresses(8, cfg.struField8, Octets::Reversed);
    wire.Addresses(152, cfg.struField872, Octets::Reversed);
    wire.At(392, cfg.dwField2312);
    wire.At(396, cfg.byField2316);
    wire.At(397, cfg.byField2317);
    wire.At(398, cfg.byField2318);
    wire.At(399, cfg.byField2319);
    wire.At(400, cfg.dwField2320);
    wire.At(404, cfg.dwField2324);
    wire.At(408, cfg.byField2328);
    wire.At(456, cfg.byField2376);
    wire.At(457, cfg.byField2377);
    wire.At(458, cfg.byField2378);
}

void ConvertCfg3005(OnWire<32> wire, ZAFO_DVR_CFG3005& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.byField6);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.wField12);
    wire.At(14, cfg.byField14);
}

void ConvertCfg3015(OnWire<36> wire, ZAFO_DVR_CFG3015& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.byField6);
    wire.At(7, cfg.byField7);
}

void ConvertCfg3100(OnWire<96> wire, ZAFO_DVR_CFG3100& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.dwField12);
    wire.At(16, cfg.struRect);
}

// Where a command has two rows, first-generation devices take no channel.
constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_134, 0x20002},
     .set = {ZAFO_CFG_SET_134, 0x20003},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg134>},
    {.get = {ZAFO_CFG_GET_6103, 0x116103},
     .set = {ZAFO_CFG_SET_6103, 0x116104},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg134>},
    {.get = {ZAFO_CFG_GET_1070, 0x1110A0},
     .set = {ZAFO_CFG_SET_1070, 0x1110A1},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1070>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1072, 0x1110A2},
     .set = {ZAFO_CFG_SET_1072, 0x1110A3},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1072>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1074, 0x1110A4},
     .set = {ZAFO_CFG_SET_1074, 0x1110A5},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1074>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1076, 0x1110A6},
     .set = {ZAFO_CFG_SET_1076, 0x1110A7},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1076>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1078, 0x1110A8},
     .set = {ZAFO_CFG_SET_1078, 0x1110A9},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1078>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1080, 0x1110AB},
     .set = {ZAFO_CFG_SET_1080, 0x1110AC},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1080>,
     .channel = Channel::Sent,
     .onlyFor = IsAtLeast<kDeviceVersion30>},
    {.get = {ZAFO_CFG_GET_1080, 0x1110AB},
     .set = {ZAFO_CFG_SET_1080, 0x1110AC},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1080>},
    {.get = {ZAFO_CFG_GET_CONTINUOUS_SHOOT, 0x1110AD},
     .set = {ZAFO_CFG_SET_CONTINUOUS_SHOOT, 0x1110AE},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertContinuousShoot>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1086, 0x1110B2},
     .set = {ZAFO_CFG_SET_1086, 0x1110B3},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1086>,
     .channel = Channel::Sent,
     .onlyFor = IsAtLeast<kDeviceVersion30>},
    {.get = {ZAFO_CFG_GET_1086, 0x1110B2},
     .set = {ZAFO_CFG_SET_1086, 0x1110B3},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1086>},
    {.get = {ZAFO_CFG_GET_1088, 0x1110BA},
     .set = {ZAFO_CFG_SET_1088, 0x1110BB},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1088>},
    {.get = {ZAFO_CFG_GET_1090, 0x20006},
     .set = {ZAFO_CFG_SET_1090, 0x20007},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1090>},
    {.get = {ZAFO_CFG_GET_1092, 0x1110B4},
     .set = {ZAFO_CFG_SET_1092, 0x1110B5},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1092>,
     .channel = Channel::Sent,
     .onlyFor = IsAtLeast<kDeviceVersion30>},
    {.get = {ZAFO_CFG_GET_1092, 0x1110B4},
     .set = {ZAFO_CFG_SET_1092, 0x1110B5},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1092>},
    {.get = {ZAFO_CFG_GET_1094, 0x1110B7},
     .set = {ZAFO_CFG_SET_1094, 0x1110B8},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1094>},
    {.get = {ZAFO_CFG_GET_1096, 0x1110B9}, .form = Form::Reading, .record = kMap<ConvertCfg1096>},
    {.get = {ZAFO_CFG_GET_3005, 0x113503},
     .set = {ZAFO_CFG_SET_3005, 0x113504},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3005>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3015, 0x113505},
     .set = {ZAFO_CFG_SET_3015, 0x113506},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3015>},
    {.get = {ZAFO_CFG_GET_3100, 0x300000},
     .set = {ZAFO_CFG_SET_3100, 0x300001},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3100>},
};

}  // namespace

extern constexpr ConfigTable kSnapTable{.rows = kRows};

}  // namespace quorvex
