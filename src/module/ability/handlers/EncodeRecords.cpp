#include "module/ability/handlers/EncodeRecords.h"

#include <algorithm>

#include "jorm/bytes/Bytes.h"
#include "module/ability/AbilityText.h"

namespace quorvex {
namespace {

using Entries = std::span<const ZAFO_DVR_ABILITY_NAME_ENTRY>;

struct Streams {
    bool main = false;
    bool sub = false;
    bool event = false;
};

// Either a minimum and maximum, or a list.
struct BitRates {
    std::string min;
    std::string max;
    std::string range;
};

// What holds for every resolution of a channel.
struct ChannelSummary {
    Streams streams;
    std::string frameRates;
    BitRates bitRates;
};

Entries EntriesOf(const ZAFO_DVR_ABILITY_NAME_TABLE& table) {
    return {table.struEntries, std::min<size_t>(table.dwEntryCount, std::size(table.struEntries))};
}

Entries FirstTableOfType(const ZAFO_DVR_COMPRESSION_ABILITY& record, uint32_t type) {
    for (const ZAFO_DVR_ABILITY_NAME_TABLE& table : record.struTables) {
        if (table.dwType == type) return EntriesOf(table);
    }
    return {};
}

std::string ListValues(Entries entries) {
    std::string list;
    for (const ZAFO_DVR_ABILITY_NAME_ENTRY& entry : entries) {
        AppendToList(list, entry.dwValue);
    }
    return list;
}

// "32Kbps" gives "32".
std::string KilobitsOf(const ZAFO_DVR_ABILITY_NAME_ENTRY& entry) {
    const std::string_view name = TextOf(entry.sName);
    return std::string(name.substr(0, name.find_first_of("kK")));
}

BitRates ReadBitRates(Entries entries) {
    if (entries.empty() || entries.back().dwValue != ZAFO_BIT_RATE_FREE_INPUT)
        return {.range = ListValues(entries)};
    if (entries.size() == 1) return {};
    return {.min = KilobitsOf(entries.front()), .max = KilobitsOf(entries[entries.size() - 2])};
}

void MarkStreams(Streams& streams, Entries entries) {
    for (const ZAFO_DVR_ABILITY_NAME_ENTRY& entry : entries) {
        const std::string_view name = TextOf(entry.sName);
        if (Contains(name, "Main")) {
            streams.main = true;
        } else if (Contains(name, "Sub")) {
            streams.sub = true;
        } else if (Contains(name, "Event")) {
            streams.event = true;
        }
    }
}

ChannelSummary Summarize(const ZAFO_DVR_COMPRESSION_ABILITY& record) {
    ChannelSummary summary;
    for (const ZAFO_DVR_ABILITY_NAME_TABLE& table : record.struTables) {
        switch (table.dwType) {
        case ZAFO_NAME_TABLE_STREAMS: MarkStreams(summary.streams, EntriesOf(table)); break;
        case ZAFO_NAME_TABLE_FRAME_RATES: summary.frameRates = ListValues(EntriesOf(table)); break;
        case ZAFO_NAME_TABLE_BIT_RATES: summary.bitRates = ReadBitRates(EntriesOf(table)); break;
        default: break;
        }
    }
    return summary;
}

void AddResolutionList(XmlCursor stream, Entries resolutions, const ChannelSummary& summary) {
    const XmlCursor list = stream.AddChildElem("VideoResolutionList");
    for (const ZAFO_DVR_ABILITY_NAME_ENTRY& resolution : resolutions) {
        const XmlCursor entry = list.AddChildElem("VideoResolutionEntry");
        entry.AddElem("Index", std::to_string(resolution.dwValue));
        entry.AddElem("Name", std::string(TextOf(resolution.sName)));
        entry.AddElem("VideoFrameRate", summary.frameRates);
        const XmlCursor bitRate = entry.AddChildElem("VideoBitrate");
        if (summary.bitRates.min.empty()) {
            bitRate.AddElem("Range", summary.bitRates.range);
        } else {
            bitRate.AddElem("Min", summary.bitRates.min);
            bitRate.AddElem("Max", summary.bitRates.max);
        }
    }
}

void AddChannelEntry(XmlCursor list, const ChannelEncodeAbility& channel) {
    const ChannelSummary summary = Summarize(channel.record);
    const auto addResolutions = [&](XmlCursor stream, uint32_t tableType) {
        AddResolutionList(stream, FirstTableOfType(channel.record, tableType), summary);
    };

    const XmlCursor entry = list.AddChildElem("ChannelEntry");
    entry.AddElem("ChannelNumber", channel.channelNumber);
    if (summary.streams.main)
        addResolutions(entry.AddChildElem("MainChannel"), ZAFO_NAME_TABLE_MAIN_RESOLUTIONS);
    if (summary.streams.sub) {
        const XmlCursor stream = entry.AddChildElem("SubChannelList").AddChildElem("SubChannelEntry");
        stream.AddElem("Index", "1");
        addResolutions(stream, ZAFO_NAME_TABLE_SUB_RESOLUTIONS);
    }
    if (summary.streams.event)
        addResolutions(entry.AddChildElem("EventChannel"), ZAFO_NAME_TABLE_EVENT_RESOLUTIONS);
}

}  // namespace

CXmlWrapper ConvertEncodeStructToV20(std::span<const ChannelEncodeAbility> channels) {
    CXmlWrapper document;
    const XmlCursor root = document.AddRootElem("AudioVideoCompressInfo", "2.0");
    const XmlCursor list = root.AddChildElem("VideoCompressInfo").AddChildElem("ChannelList");
    for (const ChannelEncodeAbility& channel : channels) {
        AddChannelEntry(list, channel);
    }
    return document;
}

}  // namespace quorvex
