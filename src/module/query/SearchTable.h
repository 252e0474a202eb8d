// Every search that a device knows, as one row each.
#pragma once

#include "base/protocol/LinkParam.h"
#include "base/wire/Converter.h"

namespace quorvex {

// Each kind has its own handles.
enum class SearchKind { File, Log };

enum class SearchCommand : uint32_t {
    Files = 0x30100,
    FilesV30 = 0x111040,
    NvrFiles = 0x116003,
    Events = 0x90413,
    Smart = 0x1110c1,
    Pictures = 0x111148,
    Labels = 0x111158,
    Directories = 0x1110f0,
    InquestFiles = 0x30d06,
    InquestFilesV30 = 0x30d21,
    BlackList = 0x115004,
    Snapshots = 0x11500a,
    SnapshotsAdvanced = 0x11500b,
    Log = 0x30e00,
    LogV30 = 0x111000,
    SmartLog = 0x111001,
    MatrixLog = 0x111002,
    AlarmHostLog = 0x111003,
    FaceMatches = 0x11500c,
    Databases = 0x11501f,
};

// How a push-mode request names its session, and whether the device then opens a link for it.
enum class PushForm { NoLink, HandleAppended, HandleInLastWord };

struct SearchRow {
    SearchCommand command;
    SearchKind kind = SearchKind::File;
    size_t capacity;  // in records
    Converter condition;
    Converter result;
    Converter otherResult = {};   // for a poll of exactly its size
    bool exactPollsOnly = false;  // otherwise any poll gets as much of `result` as it holds
    bool lastMayBeShort = false;  // of a frame's records
    PushForm push = PushForm::NoLink;
    LinkFacts link = {};

    // Null when a poll of this size is not served.
    const Converter* ResultFor(size_t pollSize) const;
};

std::span<const SearchRow> SearchRows();
const SearchRow* FindSearchRow(SearchCommand command);

// The kind of search that a device's own link with this command belongs to, if any.
std::optional<SearchKind> SearchKindOfDeviceLink(uint32_t command);

}  // namespace quorvex
