#include "module/config/schedule/ScheduleRecords.h"

#include <algorithm>

#include "base/protocol/Versions.h"
#include "module/config/common/CommonFields.h"
#include "module/config/common/FlagMasks.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

void ConvertOlderSegment(OnWire<8> wire, ZAFO_DVR_SCHEDULE_SEGMENT& entry) {
    ConvertScheduleSegment(wire, entry);
    wire.Translate<uint8_t>(
        5, entry.byField5, [](uint8_t value) { return value; }, [](uint8_t) { return 0; });
}

void ConvertCfg108(OnWire<268> wire, ZAFO_DVR_CFG108& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.struDay, ConvertScheduleDay);
    wire.At(36, cfg.struSegment, ConvertOlderSegment);
    wire.At(260, cfg.dwField260);
    wire.At(264, cfg.dwField264);
}

void ConvertCfg1004(OnWire<508> wire, ZAFO_DVR_CFG1004& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.struDay, ConvertScheduleDay);
    wire.At(36, cfg.struSegment, ConvertScheduleSegment);
    wire.At(484, cfg.dwField484);
    wire.At(488, cfg.dwField488);
    wire.At(492, cfg.dwField492);
    wire.At(496, cfg.byField496);
    wire.At(500, cfg.wField500);
    wire.At(502, cfg.byField502);
}

void ConvertCfg108To1004(FormMap& form, ZAFO_DVR_CFG108& older, ZAFO_DVR_CFG1004& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.dwField4, newer.dwField4);
    form.Pair(older.struDay, newer.struDay);
    form.Pair(older.struSegment, newer.struSegment);
    form.Pair(older.dwField260, newer.dwField484);
    form.Pair(older.dwField264, newer.dwField488);
    if (form.ToNewer()) {
        newer.dwField492 = 0xFFFFFFFF;
        newer.byField496[1] = 1;
    }
}

bool ServeOldCfg1004(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_108, ZAFO_CFG_SET_108}, ConvertCfg108To1004);
}

void ConvertCfg114(OnWire<272> wire, ZAFO_DVR_CFG114& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(36, cfg.byField36);
    wire.At(40, cfg.struMask40, ConvertMask4);
    wire.At(48, cfg.struSchedule48);
    wire.Bits(160, cfg.byFlag160);
    wire.At(176, cfg.byField176);
    wire.At(192, cfg.byField192);
    wire.At(208, cfg.byField208);
    wire.At(224, cfg.byField224);
    wire.At(240, cfg.byField240);
    wire.At(256, cfg.byField256);
}

void ConvertCfg1024(OnWire<876> wire, ZAFO_DVR_CFG1024& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(36, cfg.byField36);
    wire.At(40, cfg.struMask40);
    wire.At(60, cfg.struSchedule140);
    wire.Bits(284, cfg.byFlag364);
    wire.At(300, cfg.byField428);
    wire.At(364, cfg.byField492);
    wire.At(428, cfg.byField556);
    wire.At(492, cfg.wField620);
    wire.At(620, cfg.byField748);
    wire.At(684, cfg.byField812);
    wire.At(748, cfg.byField876);
    wire.At(812, cfg.byField940);
}

void ConvertCfg114To1024(FormMap& form, ZAFO_DVR_CFG114& older, ZAFO_DVR_CFG1024& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.byField4, newer.byField4);
    form.Pair(older.byField36, newer.byField36);
    ConvertMask4To96(form, older.struMask40, newer.struMask40);
    form.Pair(older.struSchedule48, newer.struSchedule140);
    form.Pair(older.byFlag160, newer.byFlag364);
    form.Pair(older.byField176, newer.byField428);
    form.Pair(older.byField192, newer.byField492);
    form.Pair(older.byField208, newer.byField748);
    form.Pair(older.byField224, newer.byField812);
    form.Pair(older.byField240, newer.byField876);
    form.Pair(older.byField256, newer.byField940);
}

bool ServeOldCfg1024(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_114, ZAFO_CFG_SET_114}, ConvertCfg114To1024);
}

void ConvertCfg116(OnWire<152> wire, ZAFO_DVR_CFG116& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(36, cfg.dwField36);
    wire.At(40, cfg.struSchedule40);
}

void ConvertCfg1026(OnWire<280> wire, ZAFO_DVR_CFG1026& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(36, cfg.dwField36);
    wire.At(40, cfg.struSchedule40);
}

void ConvertCfg116To1026(FormMap& form, ZAFO_DVR_CFG116& older, ZAFO_DVR_CFG1026& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.byField4, newer.byField4);
    form.Pair(older.dwField36, newer.dwField36);
    form.Pair(older.struSchedule40, newer.struSchedule40);
}

bool ServeOldCfg1026(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_116, ZAFO_CFG_SET_116}, ConvertCfg116To1026);
}

void ConvertCfg126(OnWire<132> wire, ZAFO_DVR_CFG126& cfg) {
    constexpr size_t kOnClient = 5;
    constexpr size_t kOnDevice = 9;
    constexpr size_t kMoved = 2;
    wire.SizeWord(cfg);
    if (wire.IsSet()) std::copy_n(cfg.struMask + kOnClient, kMoved, cfg.struMask + kOnDevice);
    for (size_t i = 0; i < std::size(cfg.struMask); ++i) {
        const bool replaced = wire.IsGet() && i >= kOnClient && i < kOnClient + kMoved;
        if (!replaced) wire.At(4 + 8 * i, cfg.struMask[i], ConvertMask4);
    }
    if (wire.IsGet()) std::copy_n(cfg.struMask + kOnDevice, kMoved, cfg.struMask + kOnClient);
}

void ConvertMaskSlot(OnWire<20> wire, ZAFO_DVR_BIT_MASK96& mask) {
    wire.At(0, mask);
}

void ConvertCfg1034(OnWire<644> wire, ZAFO_DVR_CFG1034& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struMask, ConvertMaskSlot);
}

void ConvertCfg126To1034(FormMap& form, ZAFO_DVR_CFG126& older, ZAFO_DVR_CFG1034& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.struMask, newer.struMask, ConvertMask4To96);
}

bool ServeOldCfg1034(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_126, ZAFO_CFG_SET_126}, ConvertCfg126To1034);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_108, 0x20220},
     .set = {ZAFO_CFG_SET_108, 0x20221},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg108>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1004, 0x110020},
     .set = {ZAFO_CFG_SET_1004, 0x110021},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1004>,
     .channel = Channel::Sent,
     .routine = {ServeOldCfg1004, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_114, 0x20410},
     .set = {ZAFO_CFG_SET_114, 0x20411},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg114>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1024, 0x110050},
     .set = {ZAFO_CFG_SET_1024, 0x110051},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1024>,
     .channel = Channel::Sent,
     .routine = {ServeOldCfg1024, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_116, 0x20420},
     .set = {ZAFO_CFG_SET_116, 0x20421},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg116>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1026, 0x1100A0},
     .set = {ZAFO_CFG_SET_1026, 0x1100A1},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1026>,
     .channel = Channel::Sent,
     .routine = {ServeOldCfg1026, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_126, 0x20900},
     .set = {ZAFO_CFG_SET_126, 0x20901},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg126>},
    {.get = {ZAFO_CFG_GET_1034, 0x110120},
     .set = {ZAFO_CFG_SET_1034, 0x110121},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1034>,
     .routine = {ServeOldCfg1034, IsBelow<kDeviceVersion30>}},
};

}  // namespace

extern constexpr ConfigTable kSchedulesTable{.rows = kRows};

void ConvertScheduleDay(OnWire<4> wire, ZAFO_DVR_SCHEDULE_DAY& entry) {
    wire.At(0, entry.wField0);
    MapRecordType(wire, 2, entry.byType);
}

void ConvertScheduleSegment(OnWire<8> wire, ZAFO_DVR_SCHEDULE_SEGMENT& entry) {
    wire.At(0, entry.struTime);
    MapRecordType(wire, 4, entry.byType);
}

}  // namespace quorvex
