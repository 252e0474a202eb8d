#include "module/config/numbered/Settings6000.h"

#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertCfg6001(OnWire<36> wire, ZAFO_DVR_CFG6001& cfg) {
    wire.ClientSize(cfg, kUncheckedHead);
    wire.At(0, cfg.byField4);
}

void ConvertCfg6005(OnWire<8> wire, ZAFO_DVR_CFG6005& cfg) {
    wire.ClientSize(cfg, kUncheckedHead);
    wire.At(0, cfg.byField4);
}

void ConvertCfg6008(OnWire<64> wire, ZAFO_DVR_CFG6008& cfg) {
    if (wire.IsGet()) wire.Refuse(ZAFO_ERR_PARAMETER);
    wire.ClientSize(cfg, kUncheckedHead);
    wire.Text(0, cfg.sField4);
    wire.Text(16, cfg.sField20);
}

void ConvertCfg6009(OnWire<48> wire, ZAFO_DVR_CFG6009& cfg) {
    wire.GetOnly();
    wire.ClientSize(cfg, kUncheckedHead);
    wire.At(0, cfg.dwField4);
}

void ConvertCfg6012(OnWire<152> wire, ZAFO_DVR_CFG6012& cfg) {
    if (wire.IsGet()) wire.Refuse(ZAFO_ERR_PARAMETER);
    wire.ClientSize(cfg, kUncheckedHead);
    wire.Address(0, cfg.struAddress, Octets::Network);
    wire.At(24, cfg.wField148);
}

void ConvertCfg6013Entry(OnWire<16> wire, ZAFO_DVR_CFG6013_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(1, entry.byField1);
    wire.At(2, entry.wField2);
    wire.At(4, entry.dwField4);
    wire.At(8, entry.byField8);
}

void ConvertCfg6013(OnWire<1028> wire, ZAFO_DVR_CFG6013& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.struEntry, ConvertCfg6013Entry);
}

void ConvertCfg6100(OnWire<84> wire, ZAFO_DVR_CFG6100& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.dwField4);
}

void ConvertCfg6101(OnWire<2564> wire, ZAFO_DVR_CFG6101& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg6102(OnWire<1284> wire, ZAFO_DVR_CFG6102& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertDefaultVideoCond(OnWire<44> wire, ZAFO_DVR_DEFAULT_VIDEO_COND& cond) {
    wire.SizeWord(cond, {.logAs = "ConvertDefaultVideoCond"});
    wire.At(4, cond.dwField4);
    wire.At(8, cond.dwField8);
}

void ConvertCfgList6105(OnWire<36> wire, ZAFO_DVR_CFG6105& cfg) {
    wire.At(0, cfg.dwField0);
}

void ConvertCfg6109(OnWire<68> wire, ZAFO_DVR_CFG6109& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg6111(OnWire<240> wire, ZAFO_DVR_CFG6111& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.wField4);
    wire.At(6, cfg.wField6);
    wire.Address(8, cfg.struAddress, Octets::Reversed);
    wire.At(32, cfg.wField152);
    wire.At(34, cfg.wField154);
    wire.At(48, cfg.wField168);
    wire.At(50, cfg.wField170);
    wire.At(64, cfg.wField184);
    wire.At(66, cfg.wField186);
    wire.At(80, cfg.byField200);
    wire.At(144, cfg.byField264);
    wire.At(148, cfg.wField268);
    wire.At(150, cfg.wField270);
}

void ConvertCfg6113(OnWire<80> wire, ZAFO_DVR_CFG6113& cfg) {
    wire.At(0, cfg.byBigEndianLength);
    wire.At(4, cfg.byField4);
}

void ConvertCfg6114(OnWire<152> wire, ZAFO_DVR_CFG6114& cfg) {
    wire.Address(0, cfg.struAddress, Octets::Reversed);
}

void ConvertCfg6116(OnWire<812> wire, ZAFO_DVR_CFG6116& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.byField8);
    wire.At(88, cfg.dwField88);
    wire.At(92, cfg.byField92);
    wire.At(94, cfg.wField94);
    wire.At(96, cfg.byField96);
    wire.At(352, cfg.byField352);
    wire.At(354, cfg.wField354);
    wire.At(356, cfg.byField356);
}

void ConvertCfg6124(OnWire<132> wire, ZAFO_DVR_CFG6124& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg6126(OnWire<580> wire, ZAFO_DVR_CFG6126& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(68, cfg.byField68);
}

void ConvertCfg6127(OnWire<200> wire, ZAFO_DVR_CFG6127& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.byField4);
    wire.Text(8, cfg.sField8, 63);
}

void ConvertCfg6130(OnWire<392> wire, ZAFO_DVR_CFG6130& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.wField6);
    wire.Text(8, cfg.sField8, 63);
    wire.Text(72, cfg.sField72, 63);
    wire.Text(136, cfg.sField136, 31);
    wire.Text(168, cfg.sField168, 95);
}

void ConvertCfg6132(OnWire<136> wire, ZAFO_DVR_CFG6132& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.byField4);
}

void ConvertCfg6134(OnWire<132> wire, ZAFO_DVR_CFG6134& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.wField4);
    wire.At(6, cfg.byField6);
}

void ConvertCfg6136(OnWire<36> wire, ZAFO_DVR_CFG6136& cfg) {
    wire.WireLengthHead(kUncheckedHead);
    cfg.wSize = sizeof cfg;
    wire.At(2, cfg.byVersion);
    wire.At(4, cfg.byField4);
}

void ConvertCfg6140(OnWire<36> wire, ZAFO_DVR_CFG6140& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.byField4);
}

void ConvertCfgCond6147(OnWire<44> wire, ZAFO_DVR_COND6147& cond) {
    wire.SizeWord(cond, {.logAs = "ConvertMutiStreamCompressionCondHostToNet"});
    wire.At(4, cond.wField4);
    wire.At(6, cond.wField6);
    wire.At(8, cond.byField8);
    wire.At(9, cond.byField9);
}

void ConvertCfg6201(OnWire<68> wire, ZAFO_DVR_CFG6201& cfg) {
    wire.SizeWord(cfg);
    wire.Text(4, cfg.sField4);
    wire.At(36, cfg.byField36);
}

void ConvertCfg20594(OnWire<80> wire, ZAFO_DVR_CFG6401& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.dwField12);
}

void ConvertRemoteCtrl6403(OnWire<48> wire, ZAFO_DVR_CONTROL6403& control) {
    wire.SizeWord(control);
    wire.At(4, control.dwField4);
    wire.At(8, control.dwField8);
    wire.At(12, control.dwField12);
    wire.At(16, control.byField16);
}

void ConvertCfgCond6405(OnWire<28> wire, ZAFO_DVR_COND6405& cond) {
    wire.SizeWord(cond);
    wire.At(4, cond.dwField4);
    wire.At(8, cond.dwField8);
}

void ConvertCfg6405(OnWire<40> wire, ZAFO_DVR_CFG6405& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.byField8);
    wire.At(9, cfg.byField9);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_6001, 0x116001},
     .set = {ZAFO_CFG_SET_6001, 0x116002},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6001>,
     .fit = Fit::Exact},
    {.get = {ZAFO_CFG_GET_6005, 0x116005},
     .set = {ZAFO_CFG_SET_6005, 0x116006},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6005>,
     .fit = Fit::Exact},
    {.set = {ZAFO_CFG_SET_6008, 0x116008},
     .form = Form::Writing,
     .record = kMap<ConvertCfg6008>,
     .channel = Channel::Sent,
     .fit = Fit::Exact},
    {.get = {ZAFO_CFG_GET_6009, 0x116009},
     .form = Form::Reading,
     .record = kMap<ConvertCfg6009>,
     .fit = Fit::Exact},
    {.set = {ZAFO_CFG_SET_6012, 0x116012},
     .form = Form::Writing,
     .record = kMap<ConvertCfg6012>,
     .channel = Channel::Sent,
     .fit = Fit::Exact},
    {.get = {ZAFO_CFG_GET_6013, 0x116013},
     .set = {ZAFO_CFG_SET_6013, 0x116014},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6013>,
     .channel = Channel::SentOnGet,
     .fit = Fit::Exact},
    {.get = {ZAFO_CFG_GET_6100, 0x116100},
     .form = Form::Reading,
     .record = kMap<ConvertCfg6100>,
     .fit = Fit::Exact},
    {.get = {ZAFO_CFG_GET_6101, 0x116101},
     .form = Form::Reading,
     .record = kMap<ConvertCfg6101>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_6102, 0x116102},
     .form = Form::Reading,
     .record = kMap<ConvertCfg6102>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_6105, 0x11612D},
     .form = Form::Reading,
     .record = kMap<ConvertCfgList6105>,
     .batch = BatchForm{.condition = kMap<ConvertDefaultVideoCond>}},
    {.get = {ZAFO_CFG_GET_6109, 0x116109},
     .set = {ZAFO_CFG_SET_6109, 0x11611E},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6109>},
    {.get = {ZAFO_CFG_GET_6111, 0x11610B},
     .set = {ZAFO_CFG_SET_6111, 0x11610C},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6111>},
    {.get = {ZAFO_CFG_GET_6113, 0x11610E}, .form = Form::Reading, .record = kMap<ConvertCfg6113>},
    {.get = {ZAFO_CFG_GET_6114, 0x116110},
     .set = {ZAFO_CFG_SET_6114, 0x116111},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6114>},
    {.get = {ZAFO_CFG_GET_6116, 0x116112},
     .set = {ZAFO_CFG_SET_6116, 0x116113},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6116>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_6124, 0x11611B},
     .set = {ZAFO_CFG_SET_6124, 0x11611C},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6124>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_6126, 0x11611D}, .form = Form::Reading, .record = kMap<ConvertCfg6126>},
    {.get = {ZAFO_CFG_GET_6127, 0x116120},
     .set = {ZAFO_CFG_SET_6127, 0x116121},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6127>},
    {.get = {ZAFO_CFG_GET_6130, 0x116123},
     .set = {ZAFO_CFG_SET_6130, 0x116124},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6130>},
    {.get = {ZAFO_CFG_GET_6132, 0x116125},
     .set = {ZAFO_CFG_SET_6132, 0x116126},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6132>},
    {.get = {ZAFO_CFG_GET_6134, 0x116127},
     .set = {ZAFO_CFG_SET_6134, 0x116128},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6134>},
    {.get = {ZAFO_CFG_GET_6136, 0x116132},
     .set = {ZAFO_CFG_SET_6136, 0x116133},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6136>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_6140, 0x116140},
     .set = {ZAFO_CFG_SET_6140, 0x116141},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6140>},
    {.get = {ZAFO_CFG_GET_6147, 0x11612B},
     .form = Form::Reading,
     .record = kMap<ConvertCfg6147>,
     .batch = BatchForm{.condition = kMap<ConvertCfgCond6147>, .statusWords = false}},
    {.get = {ZAFO_CFG_GET_6201, 0x116201},
     .form = Form::Reading,
     .record = kMap<ConvertCfg6201>,
     .channel = Channel::Sent,
     .fit = Fit::Exact},
    {.get = {ZAFO_CFG_GET_6401, 0x116051},
     .set = {ZAFO_CFG_SET_6401, 0x116052},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg20594>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_6405, 0x116055},
     .form = Form::Reading,
     .record = kMap<ConvertCfg6405>,
     .batch = BatchForm{.condition = kMap<ConvertCfgCond6405>,
                        .countWord = BatchForm::CountWord::None,
                        .oneCondition = true,
                        .oneRecord = true,
                        .statusWords = false}},
};

constexpr RemoteControlRow kControls[] = {
    {.code = {ZAFO_CONTROL_6403, 0x116053}, .record = kMap<ConvertRemoteCtrl6403>},
    {.code = {ZAFO_CONTROL_6404, 0x116054}, .record = kMap<ConvertCfgCond6405>},
};

}  // namespace

extern constexpr ConfigTable kSettings6000Table{.rows = kRows, .controls = kControls};

void ConvertCfg6147(OnWire<1296> wire, ZAFO_DVR_CFG6147& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(48, cfg.dwField48);
    wire.Text(52, cfg.sField52, 31);
    wire.Text(84, cfg.sField84, 3);
    wire.Text(88, cfg.sField88, 63);
    wire.Text(152, cfg.sField152, 63);
    wire.Text(216, cfg.sField216, 63);
    wire.Text(280, cfg.sField280, 63);
    wire.Text(344, cfg.sField344, 63);
    wire.Text(408, cfg.sField408, 63);
    wire.Text(600, cfg.sField600, 3);
    wire.Text(604, cfg.sField604, 63);
    wire.Text(668, cfg.sField668, 63);
    wire.Text(732, cfg.sField732, 63);
    wire.Text(796, cfg.sField796, 63);
    wire.Text(860, cfg.sField860, 63);
    wire.Text(924, cfg.sField924, 63);
    wire.At(1116, cfg.struField1116);
    wire.At(1124, cfg.struField1124);
    wire.Text(1132, cfg.sField1132, 31);
    wire.At(1164, cfg.byField1164);

    WireMap condition = wire.Part<44>(4);
    condition.SizeWord(cfg.struCondition, kUncheckedHead);
    condition.At(4, cfg.struCondition.wField4);
    condition.At(6, cfg.struCondition.wField6);
    condition.At(8, cfg.struCondition.byField8);
}

}  // namespace quorvex
