#include <quorvex/config/detection.h>

#include "module/config/common/ChannelGroup.h"
#include "module/config/common/CommonFields.h"
#include "module/config/compression/MultiStreamRecords.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

constexpr BatchForm kByGroup{.condition = kMap<ConvertChannelGroup>};
constexpr BatchForm kByGroupWithSpareRoom{.condition = kMap<ConvertChannelGroup>,
                                          .recordFit = Fit::ExactOnSet};

void ConvertMulStreamChannelGroup(OnWire<184> wire, ZAFO_DVR_ROI_NUM_COND& cond) {
    wire.LengthHead(cond);
    wire.At(4, cond.dwField4);
    WireMap stream = wire.Part<112>(8);
    stream.WireLength();
    stream.At(4, cond.struStream.struStream, ConvertStreamInfo);
    stream.At(76, cond.struStream.dwStreamType);
}

void ConvertRoiDetectNum(OnWire<660> wire, ZAFO_DVR_ROI_NUM& cfg) {
    wire.GetOnly();
    wire.LengthHead(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(48, cfg.sName);
    wire.At(304, cfg.dwField304);
}

void ConvertRoiDetect(OnWire<152> wire, ZAFO_DVR_ROI_COND& cond) {
    wire.LengthHead(cond);
    wire.At(4, cond.dwField4);
    wire.At(8, cond.struStream, ConvertMutiStreamCompressionCondHostToNet);
    wire.At(120, cond.byField120);
    wire.At(121, cond.byField121);
}

void ConvertRoiType0(OnWire<44> wire, ZAFO_DVR_ROI_TYPE0& roi) {
    wire.At(0, roi.byField0);
    wire.At(1, roi.byField1);
    wire.At(4, roi.byField4);
    wire.At(36, roi.struRect);
}

void ConvertRoiDetectCfg(OnWire<560> wire, ZAFO_DVR_ROI_CFG& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.byType);
    if (cfg.byType == 0) wire.At(12, cfg.uBody.struType0, ConvertRoiType0);
    if (cfg.byType == 1) wire.At(12, cfg.uBody.byType1);
}

void ConvertFaceDetect(OnWire<892> wire, ZAFO_DVR_FACE_DETECT_SETTINGS& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.byField6);
    wire.At(8, cfg.dwField8);
    wire.At(340, cfg.struSchedule);
    wire.At(564, cfg.dwField564);
}

void ConvertCorridorMode(OnWire<132> wire, ZAFO_DVR_CORRIDOR_MODE& cfg) {
    wire.LengthHead(cfg, {.laterMayDiffer = true});
    wire.At(4, cfg.byField4);
}

void ConvertCfgList3364(OnWire<364> wire, ZAFO_DVR_CFG3364& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.dwField8);
    RefuseLaterVersions(wire);
}

void ConvertAudioName(OnWire<100> wire, ZAFO_DVR_AUDIO_NAME& cfg) {
    wire.ClientSize(cfg);
    wire.At(4, cfg.sName);
    uint16_t length = 100;
    wire.As<uint16_t>(0, length);
    if (length < 100) wire.Refuse();
}

void ConvertVQDLoopDiagCfg(OnWire<956> wire, ZAFO_DVR_VQD_LOOP_CFG& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
    wire.At(12, cfg.byField40);
    wire.At(44, cfg.dwField72);
    wire.At(376, cfg.byField404);
    wire.Mask32(8, cfg.byFlag, Flag::NonZero);
    RefuseLaterVersions(wire);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_ROI_NUM, 0x113200},
     .form = Form::Reading,
     .record = kMap<ConvertRoiDetectNum>,
     .batch = BatchForm{.condition = kMap<ConvertMulStreamChannelGroup>}},
    {.get = {ZAFO_CFG_GET_ROI, 0x113203},
     .set = {ZAFO_CFG_SET_ROI, 0x113204},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertRoiDetectCfg>,
     .batch = BatchForm{.condition = kMap<ConvertRoiDetect>}},
    {.get = {ZAFO_CFG_GET_FACE_DETECT_SETTINGS, 0x113205},
     .set = {ZAFO_CFG_SET_FACE_DETECT_SETTINGS, 0x113206},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertFaceDetect>,
     .batch = kByGroup},
    {.get = {ZAFO_CFG_GET_CORRIDOR_MODE, 0x113207},
     .set = {ZAFO_CFG_SET_CORRIDOR_MODE, 0x113208},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCorridorMode>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3364, 0x113404},
     .set = {ZAFO_CFG_SET_3364, 0x113405},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfgList3364>,
     .batch = kByGroupWithSpareRoom},
    {.get = {ZAFO_CFG_GET_AUDIO_NAME, 0x113505},
     .set = {ZAFO_CFG_SET_AUDIO_NAME, 0x113504},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertAudioName>,
     .batch = kByGroupWithSpareRoom},
    {.get = {ZAFO_CFG_GET_VQD_LOOP, 0x116230},
     .set = {ZAFO_CFG_SET_VQD_LOOP, 0x116231},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVQDLoopDiagCfg>,
     .batch = kByGroup},
};

}  // namespace

extern constexpr ConfigTable kDetectionTable{.rows = kRows};

}  // namespace quorvex
