#include <quorvex/config/compression.h>

#include <algorithm>

#include "base/protocol/Versions.h"
#include "base/sdklog/SdkLog.h"
#include "module/config/common/CommonFields.h"
#include "module/config/compression/CompressionRecords.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

template <auto MapMode>
void ConvertBasicStream(OnWire<12> wire, ZAFO_DVR_BASIC_STREAM_COMPRESSION& entry) {
    MapMode(wire, 0, entry.byMode);
    wire.At(1, entry.byField1);
    wire.At(4, entry.lField4);
    wire.At(8, entry.dwField8);
}

void ConvertCfg106(OnWire<28> wire, ZAFO_DVR_BASIC_COMPRESSION_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struStream4, ConvertBasicStream<MapModeByteWithFlag>);
    wire.At(16, cfg.struSecondStream, ConvertBasicStream<MapModeByte>);
}

void ConvertDualStream(OnWire<16> wire, ZAFO_DVR_DUAL_STREAM_COMPRESSION& entry) {
    MapModeByte(wire, 0, entry.byMode);
    wire.At(1, entry.byField1);
    wire.At(4, entry.lField4);
    wire.At(8, entry.dwField8);
    wire.At(12, entry.wField12);
    wire.At(14, entry.byField14);
}

void ConvertCfg204(OnWire<36> wire, ZAFO_DVR_DUAL_COMPRESSION_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struStream4, ConvertDualStream);
    wire.At(20, cfg.struSecondStream, ConvertDualStream);
}

// What an older device has no field for reads as all ones.
constexpr uint8_t kAbsent = 0xFF;

template <typename Older, typename Newer>
void PairStream(FormMap& form, Older& older, Newer& newer) {
    form.Pair(older.byMode, newer.byMode);
    form.Pair(older.byField1, newer.byField1);
    form.Pair(older.lField4, newer.lField4);
    form.Pair(older.dwField8, newer.dwField8);
    if (form.ToNewer()) {
        newer.wField12 = 0xFFFF;
        std::fill_n(newer.byField14, std::min<size_t>(sizeof newer.byField14, 4), kAbsent);
    }
    if constexpr (requires { older.wField12; }) {
        form.Pair(older.wField12, newer.wField12);
        form.Pair(older.byField14, newer.byField14);
    }
}

void ConvertCfg106To204(FormMap& form, ZAFO_DVR_BASIC_COMPRESSION_CFG& older,
                        ZAFO_DVR_DUAL_COMPRESSION_CFG& newer) {
    constexpr uint32_t kHighestKnown = 13;
    form.SizeWords(older, newer);
    PairStream(form, older.struStream4, newer.struStream4);
    PairStream(form, older.struSecondStream, newer.struSecondStream);
    if (form.ToOlder() &&
        std::max(newer.struStream4.dwField8, newer.struSecondStream.dwField8) > kHighestKnown) {
        form.Refuse(ZAFO_ERR_PARAMETER);
    }
}

// An older device keeps the event stream in a record of its own.
template <typename Main>
struct SplitCompression {
    Main main;
    ZAFO_DVR_BASIC_COMPRESSION_CFG event;
};

template <typename Main>
void ConvertSplitTo1040(FormMap& form, SplitCompression<Main>& older, ZAFO_DVR_COMPRESSION_CFG& newer) {
    form.SizeWords(older.main, newer);
    PairStream(form, older.main.struStream4, newer.struStream4);
    PairStream(form, older.main.struSecondStream, newer.struStream88);
    PairStream(form, older.event.struStream4, newer.struStream60);
    if (form.ToOlder()) {
        older.event.dwSize = sizeof older.event;
        return;
    }
    std::ranges::fill(MutableBytesOf(newer.struStream32), kAbsent);
    if constexpr (std::same_as<Main, ZAFO_DVR_DUAL_COMPRESSION_CFG>) {
        // Beside this record, the fields that the other streams have read as zero in the event stream.
        newer.struStream60.wField12 = 0;
        std::fill_n(newer.struStream60.byField14, 2, 0);
    }
}

// Not every older device has the event record.
bool TolerateNoEventRecord(const char* command) {
    const uint32_t error = LastError();
    LogError("%s err[%d]", command, static_cast<int>(error));
    return error == ZAFO_ERR_UNSUPPORTED || Fail(error);
}

template <typename Main>
bool ServeSplit(const CONFIG_PARAM& call, OlderCommands commands) {
    SplitCompression<Main> older{};
    const auto newer = HeapRecord<ZAFO_DVR_COMPRESSION_CFG>(call.input);
    if (call.isGet) {
        return ReadConfig(call.login, commands.get, call.channel, older.main) &&
               (ReadConfig(call.login, ZAFO_CFG_GET_EVENT_COMPRESSION, call.channel, older.event) ||
                TolerateNoEventRecord("ZAFO_DVR_GET_EVENTCOMPCFG")) &&
               ToNewerForm(ConvertSplitTo1040<Main>, older, *newer) && Deliver(call, *newer);
    }
    return ToOlderForm(ConvertSplitTo1040<Main>, *newer, older) &&
           WriteConfig(call.login, commands.set, call.channel, older.main) &&
           (WriteConfig(call.login, ZAFO_CFG_SET_EVENT_COMPRESSION, call.channel, older.event) ||
            TolerateNoEventRecord("ZAFO_DVR_SET_EVENTCOMPCFG"));
}

// Each of the two newer records has one firmware that is out of line with its version.
bool LacksDualRecord(const DeviceFacts& device) {
    return device.version < 0x01061A0E || device.version == 0x0200191B;
}

bool LacksFullRecord(const DeviceFacts& device) {
    return device.version < kDeviceVersion30 && device.version != 0x020224D1;
}

bool ServeOldEventCompCfg(const CONFIG_PARAM& call) {
    if (LacksDualRecord(call.Facts())) {
        return ServeSplit<ZAFO_DVR_BASIC_COMPRESSION_CFG>(
            call, {ZAFO_CFG_GET_BASIC_COMPRESSION, ZAFO_CFG_SET_BASIC_COMPRESSION});
    }
    return ServeSplit<ZAFO_DVR_DUAL_COMPRESSION_CFG>(
        call, {ZAFO_CFG_GET_DUAL_COMPRESSION, ZAFO_CFG_SET_DUAL_COMPRESSION});
}

bool ServeOldCfg204(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_BASIC_COMPRESSION, ZAFO_CFG_SET_BASIC_COMPRESSION},
                        ConvertCfg106To204);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_BASIC_COMPRESSION, 0x20210, Pace::Slower},
     .set = {ZAFO_CFG_SET_BASIC_COMPRESSION, 0x20211, Pace::Slower},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg106>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_EVENT_COMPRESSION, 0x20212},
     .set = {ZAFO_CFG_SET_EVENT_COMPRESSION, 0x20213},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg106>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_DUAL_COMPRESSION, 0x20218},
     .set = {ZAFO_CFG_SET_DUAL_COMPRESSION, 0x20219, Pace::Slower},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg204>,
     .channel = Channel::Sent,
     .routine = {ServeOldCfg204, LacksDualRecord}},
    {.get = {ZAFO_CFG_GET_COMPRESSION, 0x110040, Pace::Slower},
     .set = {ZAFO_CFG_SET_COMPRESSION, 0x110041, Pace::Slower},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertRecord116>,
     .channel = Channel::Sent,
     .routine = {ServeOldEventCompCfg, LacksFullRecord}},
};

}  // namespace

void ConvertRecord116(OnWire<116> wire, ZAFO_DVR_COMPRESSION_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struStream4, ConvertStream<MapModeByte>);
    wire.At(32, cfg.struStream32, ConvertStream<MapModeByte>);
    wire.At(60, cfg.struStream60, ConvertStream<MapModeByteWithFlag>);
    wire.At(88, cfg.struStream88, ConvertStream<MapModeByte>);
}

extern constexpr ConfigTable kCompressionTable{.rows = kRows};

}  // namespace quorvex
