/*
 * Merges the encoding abilities that a device reports into the matching template sections. The
 * code walks two trees side by side: a MergeLevel holds one cursor in the template and one in the
 * device's answer, and the list walkers receive the merge for a single entry as an EntryMerge.
 * Channel entries are paired by position, resolution entries by the text of their first child. All
 * changes are made in the template itself, which is then marked and printed.
 */
#include "module/ability/merge/CompressionMerge.h"

#include "module/ability/merge/ElementMerge.h"
#include "module/ability/templates/LocalTemplate.h"

namespace quorvex {
namespace {

using EntryMerge = void (*)(MergeLevel&);

void MergeBitRate(MergeLevel& level) {
    MergeGroupIfBoth(level, "VideoBitrate", {"Min", "Max", "Range"});
}

// For the resolution entries of the full ability. Those of the current-encoding ability go through
// MergeRates, which leaves the name and the resolution alone.
void MergeFullResolution(MergeLevel& entry) {
    MergeElems(entry, {"Name", "Resolution", "VideoFrameRate"});
    MergeBitRate(entry);
}

// Serves both the top level of CurrentCompressInfo and the resolution entries of its sub-stream.
void MergeRates(MergeLevel& level) {
    MergeGroupIfBoth(level, "VideoFrameRate", {"Range"});
    MergeBitRate(level);
}

// Resolution entries are told apart by the text of their first child.
XmlCursor FindResolution(XmlCursor entry, const std::string& index) {
    // The cursor is a copy, so the caller's stays on the device's first entry and each search
    // covers the whole list. The two lists may therefore differ in order.
    while (entry && entry.IntoElem().GetData() != index)
        entry.NextSibling();
    // Empty when no entry has this index, which the caller takes to mean that the device does not
    // offer it.
    return entry;
}

void MergeResolutionList(MergeLevel& stream, EntryMerge mergeEntry) {
    // With template entries 1, 2 and 3 and device entries 3 and 1, entries 1 and 3 are merged and
    // 2 is removed. An entry known only to the device is not added. An empty device list removes
    // every template entry, whereas a missing one leaves them all.
    std::optional<MergeLevel> list = EnterBoth(stream, "VideoResolutionList");
    while (list && list->local) {
        XmlCursor entry = list->local;
        // The list moves on before the entry is handled, because the entry may be removed below
        // and would leave the cursor without a place to go on from.
        list->local.NextSibling();
        if (const XmlCursor offered = FindResolution(list->device, entry.IntoElem().GetData())) {
            MergeLevel fields = ChildrenOf(entry, offered);
            mergeEntry(fields);
        } else {
            entry.RemoveElem();
        }
    }
}

// The helper chosen for each element settles what the device's silence means.
// VideoEncodeEfficiency and VideoCabac are removed when the device does not report them, while the
// other elements keep the template's values.
void MergeStream(MergeLevel& stream) {
    MergeGroupIfBoth(stream, "VideoEncodeType", {"Range"});
    MergeGroup(stream, "VideoEncodeEfficiency", {"Range"});
    MergeElemOrDrop(stream, "VideoCabac");
    MergeResolutionList(stream, MergeFullResolution);
    MergeGroupIfBoth(stream, "IntervalBPFrame", {"Range"});
    MergeElem(stream, "EFrame");
}

// Enters the first sub-stream of a SubChannelList and merges its index.
std::optional<MergeLevel> EnterFirstSubStream(std::optional<MergeLevel> list) {
    // A missing list passes through as no stream, so callers can hand over the result of either
    // Enter function without testing it.
    std::optional<MergeLevel> stream = list ? EnterBoth(*list, "SubChannelEntry") : std::nullopt;
    if (stream) MergeElem(*stream, "index");
    return stream;
}

void MergeVideoEntry(MergeLevel& entry) {
    MergeElem(entry, "ChannelNumber");
    // A stream that the template has and the device does not report is dropped from the entry.
    if (auto stream = EnterBothOrDrop(entry, "MainChannel")) MergeStream(*stream);
    if (auto stream = EnterFirstSubStream(EnterBothOrDrop(entry, "SubChannelList"))) MergeStream(*stream);
    if (auto stream = EnterBothOrDrop(entry, "EventChannel")) MergeStream(*stream);
}

void MergeAudioEntry(MergeLevel& entry) {
    MergeElem(entry, "ChannelNumber");
    for (const char* group :
         {"MainAudioEncodeType", "SubAudioEncodeType", "EventAudioEncodeType", "AudioInType"}) {
        MergeGroup(entry, group, {"Range"});
    }
    MergeGroup(entry, "AudioInVolume", {"Min", "Max"});
}

void MergeVoiceTalkEntry(MergeLevel& entry) {
    MergeElem(entry, "ChannelNumber");
    MergeGroup(entry, "VoiceTalkEncodeType", {"Range"});
    MergeGroup(entry, "VoiceTalkInType", {"Range"});
}

// Merges entry with entry. A template with too few gets copies of its first. False if either has none.
bool MergeChannelList(XmlCursor localOwner, XmlCursor deviceOwner, EntryMerge mergeEntry) {
    const XmlCursor list = localOwner.FindChildElem("ChannelList");
    const MergeLevel first = ChildrenOf(list, deviceOwner.FindChildElem("ChannelList"));
    // Tested before anything is copied or merged, so a false result means that the template is
    // unchanged.
    if (!first.local || !first.device) return false;

    // This pass only adds the missing entries, and the merge must wait for the next one. Merging
    // along the way would put the device's values for the first channel into the copies. With one
    // template entry and four from the device, three copies are made and then all four are merged.
    for (MergeLevel at = first; at.device; at.local.NextSibling(), at.device.NextSibling()) {
        if (!at.local) at.local = list.AddSubDoc(first.local);
    }
    // Ends with the device's list, so surplus template entries are left as they are.
    for (MergeLevel at = first; at.device; at.local.NextSibling(), at.device.NextSibling()) {
        MergeLevel fields = ChildrenOf(at.local, at.device);
        mergeEntry(fields);
    }
    return true;
}

// A device that says nothing of audio at all leaves the template's groups in place.
void MergeAudioGroup(XmlCursor localAudio, XmlCursor deviceAudio, std::string_view name,
                     EntryMerge mergeEntry, const std::string& channelText) {
    XmlCursor local = localAudio.FindChildElem(name);
    const XmlCursor device = deviceAudio.FindChildElem(name);
    if (deviceAudio && !device) return local.RemoveElem();
    // With no list or no entries on one side, no channel number was merged, so the template's
    // first entry takes the channel text.
    if (!MergeChannelList(local, device, mergeEntry)) SetFirstChannelNumber(local, channelText);
}

}  // namespace

AbilityAnswer MergeAudioVideoCompressInfo(const CXmlWrapper& local, const CXmlWrapper& device,
                                          size_t outputSize, const std::string& channelText) {
    const XmlCursor section = FindTemplateSection(local, "AudioVideoCompressInfo");
    const XmlCursor reported = device.FindElem("AudioVideoCompressInfo");

    const XmlCursor localAudio = section.FindChildElem("AudioCompressInfo");
    const XmlCursor deviceAudio = reported.FindChildElem("AudioCompressInfo");
    MergeAudioGroup(localAudio, deviceAudio, "Audio", MergeAudioEntry, channelText);
    MergeAudioGroup(localAudio, deviceAudio, "VoiceTalk", MergeVoiceTalkEntry, channelText);
    MergeChannelList(section.FindChildElem("VideoCompressInfo"), reported.FindChildElem("VideoCompressInfo"),
                     MergeVideoEntry);
    return AnswerWithMerged(section, outputSize);
}

AbilityAnswer MergeCurrentCompressInfo(const CXmlWrapper& local, const CXmlWrapper& device,
                                       size_t outputSize) {
    const XmlCursor section = FindTemplateSection(local, "CurrentCompressInfo");
    MergeLevel level = ChildrenOf(section, device.FindElem("CurrentCompressInfo"));
    MergeElems(level, {"ChannelNumber", "VideoEncodeType", "VideoResolution"});
    MergeRates(level);
    // Unlike the full ability, this one keeps the template's SubChannelList when the device does
    // not report it.
    if (auto stream = EnterFirstSubStream(EnterBoth(level, "SubChannelList"))) {
        MergeResolutionList(*stream, MergeRates);
    }
    return AnswerWithMerged(section, outputSize);
}

void ResetTemplateChannelNumbers(XmlCursor section) {
    const XmlCursor audio = section.FindChildElem("AudioCompressInfo");
    SetFirstChannelNumber(audio.FindChildElem("Audio"), kAllChannels);
    SetFirstChannelNumber(audio.FindChildElem("VoiceTalk"), kAllChannels);
    SetFirstChannelNumber(section.FindChildElem("VideoCompressInfo"), kAllChannels);
}

void SetFirstChannelNumber(XmlCursor listOwner, const std::string& number) {
    const XmlCursor entry = listOwner.FindChildElem("ChannelList").FindChildElem("ChannelEntry");
    entry.FindChildElem("ChannelNumber").SetData(number);
}

}  // namespace quorvex
