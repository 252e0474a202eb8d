#include "module/ability/handlers/EncodeVersions.h"

#include <initializer_list>

namespace quorvex {
namespace {

// Copies those of the elements that the source has in this order, and leaves it on the last.
void CopyElems(XmlCursor& source, XmlCursor target, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        target.AddSubDoc(source.FindElem(name));
    }
}

XmlCursor AddOnlyChannelEntry(XmlCursor parent, const char* group) {
    return parent.AddChildElem(group).AddChildElem("ChannelList").AddChildElem("ChannelEntry");
}

XmlCursor FirstChannelFields(XmlCursor listOwner) {
    return listOwner.FindChildElem("ChannelList").FindChildElem("ChannelEntry").IntoElem();
}

void FillAudioV20(XmlCursor source, XmlCursor target) {
    const XmlCursor encodeTypes = source.FindElem("AudioEncodeType").FindChildElem("Range");
    const XmlCursor inputTypes = source.FindElem("AudioInType");
    if (encodeTypes || inputTypes) {
        const XmlCursor entry = AddOnlyChannelEntry(target, "Audio");
        entry.AddElem("ChannelNumber", "1");
        for (const char* stream : {"MainAudioEncodeType", "SubAudioEncodeType", "EventAudioEncodeType"}) {
            if (encodeTypes) entry.AddChildElem(stream).AddSubDoc(encodeTypes);
        }
        entry.AddSubDoc(inputTypes);
    }

    const XmlCursor talkEncodeTypes = source.FindElem("VoiceTalkEncodeType");
    const XmlCursor talkInputTypes = source.FindElem("VoiceTalkInType");
    if (talkEncodeTypes || talkInputTypes) {
        const XmlCursor entry = AddOnlyChannelEntry(target, "VoiceTalk");
        entry.AddSubDoc(talkEncodeTypes);
        entry.AddSubDoc(talkInputTypes);
    }
}

// A device could send many resolutions and a huge rate element, so the copies are counted as they are made.
bool MoveRatesIntoResolutions(XmlCursor stream, size_t outputSize) {
    XmlCursor fields = stream.IntoElem();
    XmlCursor frameRate = fields.FindElem("VideoFrameRate");
    XmlCursor bitRate = fields.FindElem("VideoBitrate");
    const std::string frameRates = frameRate.IntoElem().GetData();
    const size_t copySize = frameRates.size() + bitRate.GetSubDoc().size();

    XmlCursor entry = stream.FindChildElem("VideoResolutionList").IntoElem();
    for (size_t room = outputSize; entry.FindElem("VideoResolutionEntry");
         entry.NextSibling(), room -= copySize) {
        if (copySize > room) return false;
        if (frameRate) entry.AddElem("VideoFrameRate", frameRates);
        entry.AddSubDoc(bitRate);
    }
    frameRate.RemoveElem();
    bitRate.RemoveElem();
    return true;
}

// The rates of the first resolution stand for the whole stream.
void AddResolutionsV10(XmlCursor sourceList, XmlCursor targetStream) {
    const XmlCursor targetList = targetStream.AddChildElem("VideoResolutionList");
    bool first = true;
    for (XmlCursor entry = sourceList.IntoElem(); entry.FindElem("VideoResolutionEntry");
         entry.NextSibling()) {
        XmlCursor fields = entry.IntoElem();
        CopyElems(fields, targetList.AddChildElem("VideoResolutionEntry"), {"Index", "Name", "Resolution"});
        if (!first) continue;
        first = false;
        const std::string frameRates = fields.FindElem("VideoFrameRate").GetData();
        if (!frameRates.empty()) targetStream.AddChildElem("VideoFrameRate").AddElem("Range", frameRates);
        CopyElems(fields, targetStream, {"VideoBitrate"});
    }
}

void FillStreamV10(XmlCursor fields, XmlCursor target) {
    CopyElems(fields, target, {"VideoEncodeType", "VideoEncodeEfficiency"});
    if (fields.FindElem("VideoResolutionList")) AddResolutionsV10(fields, target);
    CopyElems(fields, target, {"IntervalBPFrame", "EFrame"});
}

void FillChannelV10(XmlCursor fields, XmlCursor target, uint32_t deviceResult) {
    if (fields.FindElem("ChannelNumber")) {
        // A template's entries are numbered "0xff", which version 1.0 doesn't know.
        if (deviceResult == ZAFO_ERR_UNSUPPORTED) {
            target.AddElem("ChannelNumber", "1");
        } else {
            target.AddSubDoc(fields);
        }
    }
    if (fields.FindElem("MainChannel")) FillStreamV10(fields.IntoElem(), target.AddChildElem("MainChannel"));
    if (!fields.FindElem("SubChannelList")) return;

    const XmlCursor targetList = target.AddChildElem("SubChannelList");
    if (const XmlCursor stream = fields.FindChildElem("SubChannelEntry")) {
        const XmlCursor targetStream = targetList.AddChildElem("SubChannelEntry");
        XmlCursor streamFields = stream.IntoElem();
        CopyElems(streamFields, targetStream, {"index"});
        FillStreamV10(streamFields, targetStream);
    }
}

}  // namespace

void ConvertAudioV10ToV20(XmlCursor root) {
    XmlCursor audio = root.FindChildElem("AudioCompressInfo");
    XmlCursor video = root.FindChildElem("VideoCompressInfo");
    FillAudioV20(audio.IntoElem(), root.AddChildElem("AudioCompressInfo"));
    root.AddSubDoc(video);
    audio.RemoveElem();
    video.RemoveElem();
}

bool ConvertVideoV10ToV20(XmlCursor root, size_t outputSize) {
    XmlCursor fields = FirstChannelFields(root.FindChildElem("VideoCompressInfo"));
    return MoveRatesIntoResolutions(fields.FindElem("MainChannel"), outputSize) &&
           MoveRatesIntoResolutions(fields.FindElem("SubChannelList").FindChildElem("SubChannelEntry"),
                                    outputSize) &&
           MoveRatesIntoResolutions(fields.FindElem("EventChannel"), outputSize);
}

void ConvertAudioV20ToV10(XmlCursor audioCompressInfo, XmlCursor targetRoot) {
    if (!audioCompressInfo) return;
    const XmlCursor target = targetRoot.AddChildElem("AudioCompressInfo");
    XmlCursor groups = audioCompressInfo.IntoElem();

    XmlCursor audio = FirstChannelFields(groups.FindElem("Audio"));
    if (const XmlCursor range = audio.FindElem("MainAudioEncodeType").FindChildElem("Range")) {
        target.AddChildElem("AudioEncodeType").AddSubDoc(range);
    }
    CopyElems(audio, target, {"AudioInType"});

    XmlCursor talk = FirstChannelFields(groups.FindElem("VoiceTalk"));
    CopyElems(talk, target, {"VoiceTalkEncodeType", "VoiceTalkInType"});
}

void ConvertVideoV20ToV10(XmlCursor videoCompressInfo, XmlCursor targetRoot, uint32_t deviceResult) {
    if (!videoCompressInfo) return;
    const XmlCursor target = targetRoot.AddChildElem("VideoCompressInfo");
    const XmlCursor list = videoCompressInfo.FindChildElem("ChannelList");
    if (!list) return;

    const XmlCursor targetList = target.AddChildElem("ChannelList");
    for (XmlCursor entry = list.IntoElem(); entry.FindElem("ChannelEntry"); entry.NextSibling()) {
        FillChannelV10(entry.IntoElem(), targetList.AddChildElem("ChannelEntry"), deviceResult);
    }
}

}  // namespace quorvex
