#include "module/config/compression/MultiStreamRecords.h"

#include <algorithm>

#include "module/config/common/CommonFields.h"
#include "module/config/compression/CompressionRecords.h"
#include "module/config/road/ConfigRow.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

void ConvertMutiStreamCompressionParam(OnWire<116> wire, ZAFO_DVR_MULTI_STREAM_CFG& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.dwStreamType);
    constexpr uint32_t kTypeWithFlag = 2;
    if (cfg.dwStreamType == kTypeWithFlag)
        return wire.At(8, cfg.struCompression, ConvertStream<MapModeByteWithFlag>);
    wire.At(8, cfg.struCompression, ConvertStream<MapModeByte>);
}

// An older device holds all streams of a channel in one record.
constexpr ZAFO_DVR_STREAM_COMPRESSION ZAFO_DVR_COMPRESSION_CFG::*kSlotOfType[] = {
    &ZAFO_DVR_COMPRESSION_CFG::struStream4, &ZAFO_DVR_COMPRESSION_CFG::struStream88,
    &ZAFO_DVR_COMPRESSION_CFG::struStream60};

template <PlainRecord Item>
std::vector<Item> ItemsOf(Bytes bytes, size_t count) {
    std::vector<Item> items(count);
    CopyBytes(MutableBytesAt(items.data(), count * sizeof(Item)), bytes);
    return items;
}

using Conditions = std::vector<ZAFO_DVR_MULTI_STREAM_COND>;

bool GetFromOlderRecord(const CONFIG_PARAM& call, const Conditions& conditions, int32_t channel) {
    ZAFO_DVR_COMPRESSION_CFG older{};
    if (!ReadConfig(call.login, ZAFO_CFG_GET_COMPRESSION, channel, older)) return Failure();
    const bool anyKnown = std::any_of(conditions.begin(), conditions.end(), [](const auto& condition) {
        return condition.dwStreamType < std::size(kSlotOfType);
    });
    // A refused get leaves the caller's items as they were.
    if (!anyKnown) return Fail(ZAFO_ERR_PARAMETER);
    for (size_t i = 0; i < conditions.size(); ++i) {
        ZAFO_DVR_MULTI_STREAM_CFG item{sizeof item, conditions[i].dwStreamType};
        if (item.dwStreamType < std::size(kSlotOfType))
            item.struCompression = older.*kSlotOfType[item.dwStreamType];
        CopyBytes(call.output.subspan(i * sizeof item), BytesOf(item));
    }
    return true;
}

bool SetInOlderRecord(const CONFIG_PARAM& call, const Conditions& conditions, int32_t channel) {
    const auto items = ItemsOf<ZAFO_DVR_MULTI_STREAM_CFG>(call.input, call.count);
    const ZAFO_DVR_STREAM_COMPRESSION* given[std::size(kSlotOfType)] = {};
    for (size_t i = 0; i < items.size(); ++i) {
        if (conditions[i].dwStreamType < std::size(given))
            given[conditions[i].dwStreamType] = &items[i].struCompression;
    }

    ZAFO_DVR_COMPRESSION_CFG older{sizeof older};
    const bool complete = std::count(std::begin(given), std::end(given), nullptr) == 0;
    if (!complete && !ReadConfig(call.login, ZAFO_CFG_GET_COMPRESSION, channel, older)) return Failure();
    for (size_t type = 0; type < std::size(given); ++type) {
        if (given[type]) older.*kSlotOfType[type] = *given[type];
    }
    older.struStream32 = older.struStream4;
    return WriteConfig(call.login, ZAFO_CFG_SET_COMPRESSION, channel, older);
}

bool ServeOldCfg3216(const CONFIG_PARAM& call) {
    const auto conditions = ItemsOf<ZAFO_DVR_MULTI_STREAM_COND>(call.conditions, call.count);
    const uint32_t channel = conditions.front().struStream.dwChannel;
    for (const auto& condition : conditions) {
        if (condition.struStream.dwChannel != channel) return Fail(ZAFO_ERR_PARAMETER);
    }
    return (call.isGet ? GetFromOlderRecord : SetInOlderRecord)(call, conditions,
                                                                static_cast<int32_t>(channel));
}

bool LacksMultiStream(const DeviceFacts& device) {
    constexpr uint8_t kHasMultiStream = 0x01;
    return !(device.info.byte57 & kHasMultiStream);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_MULTI_STREAM, 0x113012, Pace::Slower},
     .set = {ZAFO_CFG_SET_MULTI_STREAM, 0x113013, Pace::Slower},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMutiStreamCompressionParam>,
     .routine = {ServeOldCfg3216, LacksMultiStream},
     .batch = BatchForm{.condition = kMap<ConvertMutiStreamCompressionCondHostToNet>}},
};

}  // namespace

extern constexpr ConfigTable kMultiStreamTable{.rows = kRows};

void ConvertMutiStreamCompressionCondHostToNet(OnWire<112> wire, ZAFO_DVR_MULTI_STREAM_COND& cond) {
    wire.SizeWord(cond, {.logAs = "ConvertMutiStreamCompressionCondHostToNet"});
    wire.At(76, cond.dwStreamType);
    // The nested size word travels as the caller gave it.
    wire.At(4, cond.struStream.dwSize);
    wire.At(8, cond.struStream.sStreamID);
    wire.At(40, cond.struStream.dwChannel);
}

}  // namespace quorvex
