#include <quorvex/config/calendar.h>

#include "base/sdklog/SdkLog.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertCalibrateTime(OnWire<44> wire, ZAFO_DVR_CALIBRATE_TIME& cfg) {
    wire.ClientSize(cfg);
    wire.At(0, cfg.struTime);

    // The head stands behind the time, and a device that knows only the time leaves it out.
    constexpr uint16_t kLengthSent = 20;
    uint16_t length = kLengthSent;
    uint8_t version = 1;
    wire.As<uint16_t>(24, length);
    wire.As<uint8_t>(26, version);
    if (version == 0) return;
    if (length != kLengthSent && length != sizeof cfg) wire.Refuse();
    wire.At(28, cfg.wField28);
}

void ConvertDateMode2(OnWire<8> wire, ZAFO_DVR_DATE_MODE2& date) {
    wire.At(0, date.wField0);
    wire.At(2, date.byField2);
    wire.At(3, date.byField3);
    wire.At(4, date.wField4);
    wire.At(6, date.byField6);
    wire.At(7, date.byField7);
}

void ConvertDateByMode(OnWire<68> wire, ZAFO_DVR_DATED_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(1, entry.byDateMode);
    wire.At(16, entry.byField16);
    switch (entry.byDateMode) {
    case 0: return wire.At(4, entry.uDate.byMode0);
    case 1: return wire.At(4, entry.uDate.byMode1);
    case 2: return wire.At(4, entry.uDate.struMode2, ConvertDateMode2);
    default: LogError("Unknown date mode");
    }
}

void ConvertCfg1240(OnWire<2340> wire, ZAFO_DVR_DATED_LIST_CFG& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.struEntry, ConvertDateByMode);
}

void ConvertDateModeDays(OnWire<24> wire, ZAFO_DVR_DATE_MODE_DAY& day) {
    wire.At(0, day.byField0);
    wire.At(1, day.byField1);
    wire.At(2, day.byField2);
}

void ConvertDateModeCfg(OnWire<328> wire, ZAFO_DVR_DATE_MODE_CFG& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byDateMode);
    wire.At(5, cfg.byField5);
    switch (cfg.byDateMode) {
    case 1: return wire.At(8, cfg.uArea.struDay, ConvertDateModeDays);
    case 2: return wire.At(8, cfg.uArea.byList);
    default: LogError("Unknown date mode");
    }
}

// Over IPv4 its request header announces 56 bytes, whatever the record.
constexpr DeviceCommand kSetTime{0x20501, {.announcedLength = 56}};

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_CALIBRATE_TIME, 0x20500},
     .set = {ZAFO_CFG_SET_CALIBRATE_TIME, kSetTime},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCalibrateTime>,
     .shortReply = true,
     .getRequestFlag = 1,
     .setRequestFlag = 1},
    {.get = {ZAFO_CFG_GET_DATED_LIST, 0x111130},
     .set = {ZAFO_CFG_SET_DATED_LIST, 0x111131},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1240>},
    {.get = {ZAFO_CFG_GET_DATE_MODE, 0x115080},
     .set = {ZAFO_CFG_SET_DATE_MODE, 0x115081},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertDateModeCfg>,
     .channel = Channel::Sent},
};

}  // namespace

extern constexpr ConfigTable kCalendarTable{.rows = kRows};

}  // namespace quorvex
