#include <quorvex/config/recorder.h>

#include "module/config/common/ChannelGroup.h"
#include "module/config/common/CommonFields.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertCfg6168(OnWire<132> wire, ZAFO_DVR_CFG6168& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg6170(OnWire<132> wire, ZAFO_DVR_CFG6170& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg6175(OnWire<132> wire, ZAFO_DVR_CFG6175& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg6214(OnWire<40> wire, ZAFO_DVR_CFG6214& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.dwField4);
}

void ConvertCfg6218(OnWire<36> wire, ZAFO_DVR_CFG6218& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
}

void ConvertMRDSearchCond(OnWire<112> wire, ZAFO_DVR_MRD_SEARCH_COND& cond) {
    wire.LengthHead(cond);
    wire.At(4, cond.struStream, ConvertStreamInfo);
    wire.At(76, cond.wField76);
    wire.At(78, cond.byField78);
    wire.At(79, cond.byField79);
}

void ConvertMRDSearchResult(OnWire<68> wire, ZAFO_DVR_MRD_SEARCH_RESULT& result) {
    wire.GetOnly();
    wire.LengthHead(result);
    RefuseLaterVersions(wire, "ConvertMRDSearchResult");
    wire.At(4, result.byField4);
}

void ConvertAccessDeviceChannelCond(OnWire<180> wire, ZAFO_DVR_ACCESS_DEVICE_COND& cond) {
    wire.LengthHead(cond);
    wire.At(4, cond.byField4);
    wire.At(5, cond.byField5);
    wire.At(6, cond.byField6);
    wire.Text(8, cond.sField8, 31);
    wire.Text(40, cond.sField40, 15);
    wire.Text(56, cond.sField56, 63);
    wire.Address(120, cond.struAddress, Octets::Network);
    wire.At(144, cond.wField264);
}

void ConvertAccessDeviceChannelInfo(OnWire<104> wire, ZAFO_DVR_ACCESS_DEVICE_CHANNELS& info) {
    wire.GetOnly();
    wire.LengthHead(info);
    RefuseLaterVersions(wire, "ConvertAccessDeviceChannelInfo");
    wire.At(4, info.dwField4);
    wire.At(8, info.byField8);
}

void ConvertPreviewSwitchCond(OnWire<8> wire, ZAFO_DVR_PREVIEW_SWITCH_COND& cond) {
    wire.LengthHead(cond);
    wire.At(4, cond.byField4);
    wire.At(5, cond.byField5);
}

void ConvertPreviewSwitchCfg(OnWire<168> wire, ZAFO_DVR_PREVIEW_SWITCH_CFG& cfg) {
    wire.LengthHead(cfg);
    RefuseLaterVersions(wire, "ConvertPreviewSwitchCfg");
    wire.At(4, cfg.wField4);
    wire.At(132, cfg.byField132);
    wire.At(133, cfg.byField133);
    wire.At(134, cfg.byField134);
}

void ConvertUserRightCond(OnWire<80> wire, ZAFO_DVR_USER_RIGHT_COND& cond) {
    wire.Scrambled(0, cond.sStreamID);
}

void ConvertUserRightCfg(OnWire<152> wire, ZAFO_DVR_USER_RIGHT_CFG& cfg) {
    wire.LengthHead(cfg, {.logAs = "ConvertUserRightCfg", .logsCount = true});
    wire.At(4, cfg.byField4);
}

constexpr BatchForm OneItem(Converter condition) {
    return {.condition = condition,
            .countWord = BatchForm::CountWord::None,
            .oneCondition = true,
            .oneRecord = true,
            .statusWords = false};
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_6168, 0x11628D},
     .set = {ZAFO_CFG_SET_6168, 0x11628E},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6168>},
    {.get = {ZAFO_CFG_GET_6170, 0x116288},
     .set = {ZAFO_CFG_SET_6170, 0x116289},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6170>},
    {.get = {ZAFO_CFG_GET_6175, 0x11628F},
     .set = {ZAFO_CFG_SET_6175, 0x116290},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6175>},
    {.get = {ZAFO_CFG_GET_6214, 0x116214},
     .set = {ZAFO_CFG_SET_6214, 0x116215},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6214>,
     .fit = Fit::ExactOnSet},
    {.get = {ZAFO_CFG_GET_6218, 0x116218},
     .set = {ZAFO_CFG_SET_6218, 0x116219},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6218>,
     .fit = Fit::ExactOnSet},
    {.get = {ZAFO_CFG_GET_MRD_SEARCH, 0x116284},
     .form = Form::Reading,
     .record = kMap<ConvertMRDSearchResult>,
     .shortReply = true,
     .batch = OneItem(kMap<ConvertMRDSearchCond>)},
    {.get = {ZAFO_CFG_GET_ACCESS_DEVICE_CHANNELS, 0x116285, Pace::Slow},
     .form = Form::Reading,
     .record = kMap<ConvertAccessDeviceChannelInfo>,
     .shortReply = true,
     .batch = OneItem(kMap<ConvertAccessDeviceChannelCond>)},
    {.get = {ZAFO_CFG_GET_PREVIEW_SWITCH, 0x116286},
     .set = {ZAFO_CFG_SET_PREVIEW_SWITCH, 0x116287},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertPreviewSwitchCfg>,
     .shortReply = true,
     .batch = OneItem(kMap<ConvertPreviewSwitchCond>)},
    {.get = {ZAFO_CFG_GET_USER_RIGHT, 0x116210},
     .set = {ZAFO_CFG_SET_USER_RIGHT, 0x116211},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertUserRightCfg>,
     .batch = BatchForm{.condition = kMap<ConvertUserRightCond>}},
};

}  // namespace

extern constexpr ConfigTable kRecorderTable{.rows = kRows};

}  // namespace quorvex
