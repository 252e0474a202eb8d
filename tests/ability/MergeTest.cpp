#include <gtest/gtest.h>

#include "ability/Fixtures.h"
#include "module/ability/merge/CompressionMerge.h"

namespace quorvex::test {
namespace {

std::string In(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

std::string Ranged(const std::string& name, const std::string& range) {
    return In(name, In("Range", range));
}

std::string Entry(const std::string& number, const std::string& content) {
    return In("ChannelEntry", In("ChannelNumber", number) + content);
}

std::string Resolution(const std::string& index, const std::string& content = "") {
    return In("VideoResolutionEntry", In("Index", index) + content);
}

// All three are the content of AudioVideoCompressInfo.
void ExpectMerged(const std::string& local, const std::string& device, const std::string& merged) {
    const CXmlWrapper localDocument(In("DecviceAbility", In("AudioVideoCompressInfo", local)));
    const CXmlWrapper deviceDocument(In("AudioVideoCompressInfo", device));
    EXPECT_EQ(Flat(MergeAudioVideoCompressInfo(localDocument, deviceDocument, 10000, "asked").text),
              "<AudioVideoCompressInfo xmlType='mix'>" + merged + "</AudioVideoCompressInfo>");
}

TEST(CompressionMerge, RepeatsTheTemplatesEntryAndDropsTheAudioThatTheDeviceLacks) {
    const auto audio = [](const std::string& entries) { return In("Audio", In("ChannelList", entries)); };
    const auto talk = [](const std::string& number) {
        return In("VoiceTalk", In("ChannelList", Entry(number, Ranged("VoiceTalkInType", "t"))));
    };
    const std::string groups = Ranged("MainAudioEncodeType", "t") + Ranged("SubAudioEncodeType", "t") +
                               In("AudioInVolume", In("Min", "t") + In("Max", "t"));
    const std::string local = In("AudioCompressInfo", audio(Entry("t", groups)) + talk("t"));

    const std::string first = Entry("1", Ranged("SubAudioEncodeType", "2"));
    ExpectMerged(local,
                 In("AudioCompressInfo", audio(first + Entry("2", In("AudioInVolume", In("Max", "9"))))),
                 In("AudioCompressInfo",
                    audio(first + Entry("2", In("AudioInVolume", In("Min", "t") + In("Max", "9"))))));
    ExpectMerged(local, In("AudioCompressInfo", talk("3")), In("AudioCompressInfo", talk("3")));
    ExpectMerged(local, "", In("AudioCompressInfo", audio(Entry("asked", groups)) + talk("asked")));
}

TEST(CompressionMerge, KeepsOnlyTheStreamsAndResolutionsThatBothSidesHave) {
    const auto video = [](const std::string& streams) {
        return In("VideoCompressInfo", In("ChannelList", Entry("1", streams)));
    };
    const auto list = [](const std::string& entries) { return In("VideoResolutionList", entries); };
    const auto subStream = [](const std::string& content) {
        return In("SubChannelList", In("SubChannelEntry", content));
    };
    const std::string rates = In("VideoFrameRate", "5") + In("VideoBitrate", In("Min", "32"));
    const std::string stream =
        Ranged("VideoEncodeType", "t") + Ranged("VideoEncodeEfficiency", "t") + In("VideoCabac", "t") +
        list(Resolution("0") + Resolution("1", In("Name", "t")) +
             Resolution("2", "<VideoFrameRate/><VideoBitrate><Min/></VideoBitrate>") + Resolution("3")) +
        In("EFrame", "t");
    const std::string local =
        video(In("MainChannel", stream) + subStream("<index/>" + stream) + In("EventChannel", stream));

    ExpectMerged(
        local,
        video(In("MainChannel",
                 list(Resolution("9") + Resolution("2", rates) + Resolution("1", In("Name", "CIF"))) +
                     In("EFrame", "0"))),
        video(In("MainChannel", Ranged("VideoEncodeType", "t") +
                                    list(Resolution("1", In("Name", "CIF")) + Resolution("2", rates)) +
                                    In("EFrame", "0"))));

    const std::string reported = In("index", "1") + Ranged("VideoEncodeType", "1") +
                                 Ranged("VideoEncodeEfficiency", "2") + In("VideoCabac", "3") +
                                 "<VideoResolutionList />" + In("EFrame", "4");
    ExpectMerged(local, video(subStream(reported)), video(subStream(reported)));
}

}  // namespace
}  // namespace quorvex::test
