#include <quorvex/config/presets.h>

#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertPrestcfgHostToNet(OnWire<20> wire, ZAFO_DVR_PRESET_COND& cond) {
    wire.SizeWord(cond, {.logAs = "ConvertPrestcfgHostToNet"});
    wire.At(4, cond.dwField4);
    wire.At(8, cond.dwField8);
}

constexpr BatchForm kByOneCondition{.condition = kMap<ConvertPrestcfgHostToNet>,
                                    .conditionFit = Fit::AtLeast,
                                    .recordFit = Fit::AtLeast,
                                    .oneCondition = true};

void ConvertPresetCfg(OnWire<44> wire, ZAFO_DVR_PRESET_CFG& cfg) {
    wire.SizeWord(cfg, {.logAs = "ConvertPresetCfg", .logAsError = true, .logsCount = true});
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.struPosition);
    wire.At(12, cfg.wField16);
}

void ConvertCruisePoint(OnWire<44> wire, ZAFO_DVR_CRUISE_POINT_CFG& point) {
    wire.At(0, point.dwField0);
    wire.At(4, point.dwField4);
    wire.At(8, point.struPosition);
    wire.At(12, point.byField16);
    wire.At(13, point.byField17);
    wire.At(14, point.wField18);
}

void ConvertPtzCruiseCfg(OnWire<1448> wire, ZAFO_DVR_CRUISE_CFG& cfg) {
    wire.SizeWord(cfg, {.logAs = "ConvertPtzCruiseCfg", .logAsError = true, .logsCount = true});
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.struPoint, ConvertCruisePoint);
}

void ConvertTourEntry(OnWire<20> wire, ZAFO_DVR_TOUR_ENTRY& entry) {
    wire.At(0, entry.struField0);
    wire.At(4, entry.wField4);
    wire.At(6, entry.wField6);
}

void ConvertTourTable(OnWire<1476> wire, ZAFO_DVR_TOUR_TABLE& cfg) {
    wire.LengthHead(cfg, {.laterMayDiffer = true});
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struEntry, ConvertTourEntry);
    wire.At(1408, cfg.dwField1408);
}

void ConverPresetName(OnWire<104> wire, ZAFO_DVR_PRESET_NAME& name) {
    wire.LengthHead(name, {.laterMayDiffer = true});
    wire.At(4, name.wField4);
    wire.At(8, name.sName);
}

void ConvertPresetNameList(OnWire<26628> wire, ZAFO_DVR_PRESET_NAME_LIST& list) {
    wire.GetOnly();
    uint32_t count = 0;
    wire.At(0, count);
    if (count > std::size(list.struName)) return wire.Refuse();
    for (size_t i = 0; i < count; ++i) {
        wire.At(4 + 104 * i, list.struName[i], ConverPresetName);
    }
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_PRESETS, 0x11301B},
     .form = Form::Reading,
     .record = kMap<ConvertPresetCfg>,
     .batch = kByOneCondition},
    {.get = {ZAFO_CFG_GET_CRUISES, 0x11301C},
     .form = Form::Reading,
     .record = kMap<ConvertPtzCruiseCfg>,
     .batch = kByOneCondition},
    {.get = {ZAFO_CFG_GET_TOUR_TABLE, 0x113500},
     .set = {ZAFO_CFG_SET_TOUR_TABLE, 0x113501},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertTourTable>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_PRESET_NAME, 0x113502},
     .form = Form::Writing,
     .record = kMap<ConverPresetName>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_PRESET_NAMES, 0x113503},
     .form = Form::Reading,
     .record = kMap<ConvertPresetNameList>,
     .channel = Channel::Sent},
};

}  // namespace

extern constexpr ConfigTable kPresetTable{.rows = kRows};

}  // namespace quorvex
