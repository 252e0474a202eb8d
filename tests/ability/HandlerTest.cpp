// The ability library alone: documents and records in, documents out.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ability/Fixtures.h"
#include "jorm/bytes/Bytes.h"
#include "module/ability/AbilityLibrary.h"
#include "module/ability/handlers/EncodeRecords.h"
#include "module/ability/handlers/Handlers.h"

namespace quorvex::test {
namespace {

// Loads the fixture templates anew for each test and offers short ways to ask the library. Ask
// turns every outcome into one string, so that an answer and an error number can be compared
// alike; Refused and Answered fill in the two common kinds of request. Tests choose the template
// by setting the device's type before they ask.
class Handler : public testing::Test {
protected:
    void SetUp() override { UseTemplates(folder); }

    // The flat answer, or the error's number.
    std::string Ask(ABILITY_PARSE_REQUEST request) const {
        // Zero means that the test doesn't care about the size. A test of the size limit has to
        // give a small number, not zero.
        if (request.outputSize == 0) request.outputSize = 100'000;
        const AbilityAnswer answer = AbilityGetAbility(device, request);
        // An answer without error and without text comes out as an empty string, which differs
        // from any error number.
        return answer.error ? std::to_string(answer.error) : Flat(answer.text);
    }
    // A device result of 23 is the refusal that lets a template stand in. The same number comes
    // back when no template can do so.
    std::string Refused(uint32_t type, std::string_view input = {}) const {
        return Ask({.type = type, .deviceResult = 23, .input = input});
    }
    std::string Answered(uint32_t type, std::string_view answer) const {
        return Ask({.type = type, .deviceAnswer = answer});
    }

    TempFolder folder;
    AbilityDevice device;
};

// Every case is asked three times: with the family's template, with an output too small, and with
// the default template, which has the same text and so must differ in the label alone.
TEST_F(Handler, GivesTemplateSectionsForWhatTheDeviceRefuses) {
    // For type 17 the input names the section. With both AlarmHostAbility and PTZAbility in it,
    // the latter is answered although it stands second, so the order in the input doesn't decide.
    // A channel number in the input replaces the template's, as 5 does for the template's 1. For
    // type 609 a child in the input narrows the answer to that part, which then becomes the root.
    const struct {
        uint32_t type;
        const char* input;
        const char* answer;
    } cases[] = {
        {2, "", "<NetworkSetting xmlType='local'><Wired>1</Wired></NetworkSetting>"},
        {7, "", "<RAID xmlType='local'><Levels>0,5</Levels></RAID>"},
        {12, "", "<UserAbility xmlType='local'>u</UserAbility>"},
        {13, "", "<NetAppAbility xmlType='local'>n</NetAppAbility>"},
        {14, "<VideoPicAbility><channelNO>3</channelNO></VideoPicAbility>",
         "<VideoPicAbility xmlType='local'><channelNO>3</channelNO></VideoPicAbility>"},
        {15, "", "<JpegCaptureAbility xmlType='local'>j</JpegCaptureAbility>"},
        {16, "", "<SerialAbility xmlType='local'>s</SerialAbility>"},
        {17, "<RecordAbility/>", "<RecordAbility xmlType='local'>r</RecordAbility>"},
        {17, "<EventAbility/>", "<EventAbility xmlType='local'>e</EventAbility>"},
        {17, "<AlarmHostAbility/><PTZAbility/>", "<PTZAbility xmlType='local'>p</PTZAbility>"},
        {17, "<AlarmHostAbility/>", "<AlarmHostAbility xmlType='local'>a</AlarmHostAbility>"},
        {17, "<ChannelInputAbility/>",
         "<ChannelInputAbility xmlType='local'><channelNO>1</channelNO></ChannelInputAbility>"},
        {17, "<ChannelInputAbility><channelNO>5</channelNO></ChannelInputAbility>",
         "<ChannelInputAbility xmlType='local'><channelNO>5</channelNO></ChannelInputAbility>"},
        {609, "",
         "<DecoderAbility "
         "xmlType='local'><DecodeResource>d</DecodeResource><VoutResource>v</VoutResource></DecoderAbility>"},
        {609, "<DecoderAbility><VoutResource/></DecoderAbility>",
         "<VoutResource xmlType='local'>v</VoutResource>"},
    };
    for (const auto& [type, input, answer] : cases) {
        SCOPED_TRACE(answer);
        device.type = 1;
        EXPECT_EQ(Refused(type, input), answer);
        // Every answer in the table is longer than 20 characters, so each must end in the size
        // error.
        EXPECT_EQ(Ask({.type = type, .deviceResult = 23, .input = input, .outputSize = 20}), "1001");

        std::string fromDefault = answer;
        device.type = kTypeWithDefaultTemplate;
        // Rewrites the first "local", which is the value of xmlType in each of the answers, and
        // leaves the rest to match exactly.
        EXPECT_EQ(Refused(type, input), fromDefault.replace(fromDefault.find("local"), 5, "default"));
    }
}

// They share the device list, the log callback and the archive, which they only read.
TEST_F(Handler, AnswersRequestsFromManyThreadsAtOnce) {
    // A mix of merging, plain template answers and answers changed by the input, so that different
    // paths run side by side.
    const ABILITY_PARSE_REQUEST requests[] = {
        {.type = 1, .deviceAnswer = "<BasicCapability/>"},
        {.type = 8, .deviceResult = 23},
        {.type = 17,
         .deviceResult = 23,
         .input = "<ChannelInputAbility><channelNO>5</channelNO></ChannelInputAbility>"},
        {.type = 609, .deviceResult = 23, .input = "<DecoderAbility><VoutResource/></DecoderAbility>"},
    };
    // Worked out on one thread beforehand, as the standard for the answers given under load.
    std::vector<std::string> expected;
    for (const ABILITY_PARSE_REQUEST& request : requests)
        expected.push_back(Ask(request));

    // The threads only count mismatches, and the one check comes after the join. Four threads with
    // ten rounds of four requests make 160 answers.
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < 10; ++round) {
                for (size_t k = 0; k < std::size(requests); ++k)
                    wrong += Ask(requests[k]) != expected[k];
            }
        });
    }
    // The threads hold references to the locals above, so they have to end before the test does.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

// Tells two situations apart: without a template, or with an empty one, the device's own error 23
// comes back, while a listed file that isn't in the archive gives 1003.
TEST_F(Handler, ReportsWhyNoTemplateCanAnswer) {
    // Type 4 isn't in the list because a refusal of it ends in 23 even with a full template, as a
    // later test shows. The input is there for type 17, which needs a section name. It gives type
    // 14 no channel number, yet the lack of a template is what gets reported.
    for (const uint32_t type : {1, 2, 3, 5, 7, 8, 9, 12, 13, 14, 15, 16, 17, 609}) {
        SCOPED_TRACE(type);
        device.type = kTypeWithoutTemplate;
        EXPECT_EQ(Refused(type, "<PTZAbility/>"), "23");
        device.type = kTypeWithEmptyTemplate;
        EXPECT_EQ(Refused(type, "<PTZAbility/>"), "23");
        device.type = kTypeWithMissingTemplate;
        EXPECT_EQ(Refused(type, "<PTZAbility/>"), "1003");
    }
}

TEST_F(Handler, RefusesRequestsThatItCannotServe) {
    // Numbers that stand for no request here, among them gaps between valid ones, get 1005
    // whatever the device said.
    for (const uint32_t type : {0, 6, 10, 11, 18, 0x110})
        EXPECT_EQ(Refused(type), "1005");
    // The answer 17 in these three lines is an error number that happens to equal the request
    // type. It stands for input that lacks what the request needs: a known section for type 17, a
    // channel number for type 14.
    EXPECT_EQ(Refused(17), "17");
    EXPECT_EQ(Refused(17, "<UserAbility/>"), "17");
    EXPECT_EQ(Refused(14, "<VideoPicAbility/>"), "17");
    // An unknown part isn't an input error for type 609; the device's own error is passed on.
    EXPECT_EQ(Refused(609, "<DecoderAbility><Other/></DecoderAbility>"), "23");
    // The device neither failed nor sent text, so the result is empty and carries no error.
    EXPECT_EQ(Ask({.type = 12}), "");
}

// Uses 7 as an error that isn't the refusal 23. Types 2, 4, 5 and 9 hand it back, while types 1,
// 3, 7 and 8 still fall back on the template.
TEST_F(Handler, OtherDeviceErrorsLetOnlySomeTemplatesAnswer) {
    const auto afterError = [&](uint32_t type) { return Ask({.type = type, .deviceResult = 7}); };
    for (const uint32_t type : {2, 4, 5, 9})
        EXPECT_EQ(afterError(type), "7");
    // Only the label is looked for, since an error number could not contain it; the contents are
    // checked in other tests.
    for (const uint32_t type : {1, 3, 7, 8})
        EXPECT_NE(afterError(type).find("xmlType"), std::string::npos) << type;
    // Current encoding isn't replaced by a template even on a refusal.
    EXPECT_EQ(Refused(4), "23");

    // From here on there is no template, and the error depends on the type: type 1 gives back the
    // device's 7, type 2 gives 1002 and type 8 gives 1006.
    device.type = kTypeWithoutTemplate;
    EXPECT_EQ(afterError(1), "7");
    EXPECT_EQ(afterError(2), "1002");
    EXPECT_EQ(afterError(8), "1006");
    // A good answer of type 4 is lost without a template to merge it into, whereas type 1 returns
    // the device's text as it came, without a label.
    EXPECT_EQ(Answered(4, "<CurrentCompressInfo/>"), "1002");
    EXPECT_EQ(Answered(1, "<BasicCapability/>"), "<BasicCapability/>");
}

TEST_F(Handler, DeviceTextThatDoesNotParseIsAnEmptyDocument) {
    // A hundred elements that are opened and never closed, to try depth as well as a missing end.
    std::string deep;
    for (int depth = 0; depth < 100; ++depth)
        deep += "<a>";
    const std::string broken[] = {"no markup", "<CAMERAPARA><Gain>1</Ga",
                                  "<BasicCapability><HardwareCapability>", "<?xml version='1.0'?>", deep};
    // These types merge the device's text into a template. Text that can't be parsed has to give
    // the same result as no text at all, so the empty answer serves as the measure.
    for (const uint32_t type : {1, 3, 4, 8}) {
        const std::string merged = Answered(type, "");
        EXPECT_NE(merged.find("xmlType='mix'"), std::string::npos) << type;
        for (const std::string& answer : broken)
            EXPECT_EQ(Answered(type, answer), merged) << type << " " << answer;
    }
    // The camera types don't merge such text but return it unchanged, as they do with a document
    // whose root they don't know.
    for (const uint32_t type : {5, 9}) {
        for (const std::string& answer : broken)
            EXPECT_EQ(Answered(type, answer), answer) << type;
    }
    EXPECT_EQ(Answered(5, "<Other/>"), "<Other/>");
    // The text has nine characters, and a size of 9 is still too small, so the output needs room
    // for more than the characters themselves.
    EXPECT_EQ(Ask({.type = 9, .deviceAnswer = "no markup", .outputSize = 9}), "1001");
}

// Shows which source wins for each element: the device's record, its reported text or the
// template. The reported text differs from both others on purpose of the comparison, for example 5
// video inputs against 16 in the record and 4 in the template.
TEST_F(Handler, BasicCapabilityTakesItsCountsFromTheDeviceRecord) {
    const char* reported = R"(<BasicCapability>
        <HardwareCapability>
            <USBNum>2</USBNum><VideoInNum>5</VideoInNum><SDSupport>0</SDSupport><WiFiSupport>1</WiFiSupport>
        </HardwareCapability>
        <SoftwareCapability>
            <NasSupport>0</NasSupport><FENDOVersion>0</FENDOVersion><LocalVout><Any list='1,2' /></LocalVout>
            <NeedReboot><RestoreConfig>0</RestoreConfig></NeedReboot>
        </SoftwareCapability></BasicCapability>)";
    // Shared by both merged answers. NasSupport is gone because the device reported 0, while a
    // zero FENDOVersion stays. The value 1,2 moves into the template's Output element although the
    // device used other names for element and attribute.
    const std::string software = R"(<SoftwareCapability>
            <FENDOVersion>0</FENDOVersion><LocalVout><Output opt='1,2' /></LocalVout>
            <NeedReboot><RestoreConfig>0</RestoreConfig></NeedReboot>
        </SoftwareCapability></BasicCapability>)";

    // With these counts the record wins: 2 disks replace the template's 9, and 16 channels replace
    // the reported 5 video inputs. SDSupport goes because the device reported 0, and USBNum
    // because the template has no such element.
    device = {.diskCount = 2, .analogChannelCount = 16};
    EXPECT_EQ(Answered(1, reported), Flat(R"(<BasicCapability xmlType='mix'><HardwareCapability>
        <HardwareVersion>t</HardwareVersion><HardDiskNum>2</HardDiskNum><VideoInNum>16</VideoInNum>
        <AudioInNum>16</AudioInNum><WiFiSupport>1</WiFiSupport><AnalogChannelNum>16</AnalogChannelNum>
        </HardwareCapability>)" + software));

    // Assigning a whole device resets the fields that aren't named, so the disk count is 0 again
    // and HardDiskNum disappears. For a model on the list the channel count of 16 isn't used: the
    // video inputs are the reported 5, and the other two counts keep the template's 4.
    device = {.type = kTypeOnModelList, .analogChannelCount = 16};
    EXPECT_EQ(Answered(1, reported), Flat(R"(<BasicCapability xmlType='mix'><HardwareCapability>
        <HardwareVersion>t</HardwareVersion><VideoInNum>5</VideoInNum><AudioInNum>4</AudioInNum>
        <WiFiSupport>1</WiFiSupport><AnalogChannelNum>4</AnalogChannelNum></HardwareCapability>)" +
                                          software));

    // Now all counts are 0, and the elements that depend on them are left out. With nothing
    // reported, SDSupport and NasSupport keep the template's values.
    device = {.type = kTypeWithDefaultTemplate};
    EXPECT_EQ(Refused(1), Flat(R"(<BasicCapability xmlType='default'>
        <HardwareCapability><HardwareVersion>t</HardwareVersion><SDSupport>1</SDSupport><WiFiSupport /></HardwareCapability>
        <SoftwareCapability>
            <NasSupport>1</NasSupport><FENDOVersion>2</FENDOVersion><LocalVout><Output opt='t' /></LocalVout>
            <NeedReboot><RestoreConfig>1</RestoreConfig></NeedReboot>
        </SoftwareCapability></BasicCapability>)"));
}

TEST_F(Handler, NetworkAnswersLoseTheirLayoutAfterTheHead) {
    // Nine characters of markup and 61 blanks make a head of 70 characters. It must come back
    // unchanged, blanks included, in every case below.
    const std::string head = "<a b='1'>" + std::string(61, ' ');
    // Layout between tags and around text goes, so a 1 between line breaks and blanks becomes a
    // bare 1. Blanks within a tag stay, and so do the two in the middle of a text.
    for (const auto& [answer, compacted] : std::vector<std::pair<std::string, std::string>>{
             {" <c d='1'/>\r\n\t</a>", "<c d='1'/></a>"},
             {"\n  <c\td = 'x y'>\n 1 \n</c>\n<e/> </a>", "<c\td = 'x y'>1</c><e/></a>"},
             {"<c>My  Camera</c>", "<c>My  Camera</c>"},
             // A '<' and a blank are text, which must not become a tag.
             {"<c>1 <\n/c>\n</c></a>", "<c>1<\n/c></c></a>"}}) {
        // Calls the library itself, because Ask would flatten the answer and so hide any line
        // break left in it.
        EXPECT_EQ(
            AbilityGetAbility(device, {.type = 2, .deviceAnswer = head + answer, .outputSize = 200}).text,
            head + compacted);
    }
    EXPECT_EQ(Answered(2, head), head);
    // Without any text there is nothing to tidy, and the request fails.
    EXPECT_EQ(Answered(2, ""), "1004");
    // Type 7 doesn't tidy its answers, so the blanks after the head survive.
    EXPECT_EQ(Answered(7, head + " x y"), head + " x y");
}

// The template decides which elements exist, and the device fills in values. Max becomes 99 while
// Min keeps its t, and VideoEncodeType is dropped because the template lacks it. Resolutions are
// matched by index: entry 2 isn't reported and goes, while entry 1 takes the device's frame rate
// but keeps the template's name.
TEST_F(Handler, CurrentEncodingIsMergedIntoTheTemplate) {
    EXPECT_EQ(Answered(4, R"(<CurrentCompressInfo>
            <ChannelNumber>2</ChannelNumber><VideoEncodeType>1</VideoEncodeType><VideoBitrate><Max>99</Max></VideoBitrate>
            <SubChannelList><SubChannelEntry><index>1</index><VideoResolutionList><VideoResolutionEntry>
                <Index>1</Index><Name>CIF</Name><VideoFrameRate><Range>5,6</Range></VideoFrameRate>
            </VideoResolutionEntry></VideoResolutionList></SubChannelEntry></SubChannelList></CurrentCompressInfo>)"),
              Flat(R"(<CurrentCompressInfo xmlType='mix'>
            <ChannelNumber>2</ChannelNumber><VideoResolution>t</VideoResolution>
            <VideoBitrate><Min>t</Min><Max>99</Max></VideoBitrate>
            <SubChannelList><SubChannelEntry><index>1</index><VideoResolutionList><VideoResolutionEntry>
                <Index>1</Index><Name>t</Name><VideoFrameRate><Range>5,6</Range></VideoFrameRate>
            </VideoResolutionEntry></VideoResolutionList></SubChannelEntry></SubChannelList></CurrentCompressInfo>)"));
}

// Type 9 answers in version 2.0 and type 5 in version 1.0, whichever version the device sends.
TEST_F(Handler, CameraParametersConvertBothWays) {
    // The empty ChannelList is here as an ordinary parameter. It has to be wrapped and unwrapped
    // like A and B, and not be taken for the list that version 2.0 adds.
    const std::string older = "<CAMERAPARA version='1.0'><A>1</A><ChannelList /><B><C>2</C></B></CAMERAPARA>";
    const std::string newer =
        "<CAMERAPARA version='2.0'><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>"
        "<A>1</A><ChannelList /><B><C>2</C></B></ChannelEntry></ChannelList></CAMERAPARA>";
    EXPECT_EQ(Answered(9, older), newer);
    // A document that is already in the wanted version passes through without a second wrapping.
    EXPECT_EQ(Answered(9, newer), newer);
    EXPECT_EQ(Answered(5, newer),
              "<CAMERAPARA version='1.0' xmlType='mix'><A>1</A><ChannelList /><B><C>2</C></B></CAMERAPARA>");

    // From the template, type 9 gets channel number 0xff in place of the 1 written there. Its
    // label is local even with a default template, and type 5, converted from the newer form, is
    // labelled mix.
    device.type = kTypeWithDefaultTemplate;
    EXPECT_EQ(Refused(9),
              "<CAMERAPARA version='2.0' xmlType='local'><ChannelList><ChannelEntry>"
              "<ChannelNumber>0xff</ChannelNumber><Gain>t</Gain></ChannelEntry></ChannelList></CAMERAPARA>");
    EXPECT_EQ(Refused(5), "<CAMERAPARA version='1.0' xmlType='mix'><Gain>t</Gain></CAMERAPARA>");
}

// The two fixture texts are each other's conversion, so each direction is checked against the
// other's source. Type 8 also has to leave the newer form as it is.
TEST_F(Handler, EncodingAbilityConvertsBothWays) {
    EXPECT_EQ(Answered(8, kEncodeAllV10), Flat(kEncodeAllV10AsV20));
    EXPECT_EQ(Answered(8, kEncodeAllV10AsV20), Flat(kEncodeAllV10AsV20));
    std::string older = Flat(kEncodeAllV10);
    // The first closing bracket ends the root's tag, so the label lands behind the version
    // attribute, where the library puts it.
    EXPECT_EQ(Answered(3, kEncodeAllV10AsV20), older.insert(older.find('>'), " xmlType='mix'"));

    // The newer form has to fit on the way, though the older is shorter.
    EXPECT_EQ(Ask({.type = 3, .deviceAnswer = kEncodeAllV10AsV20, .outputSize = 2600}), "1001");
}

// Pins down two limits of the conversion. Going to the newer form, the bitrate moves into the
// resolutions of the first channel only, and the second channel keeps its old layout. Going back,
// event streams have no place, and both channels come out empty.
TEST_F(Handler, OnlyTheFirstVideoChannelBecomesNewerAndEventStreamsNeverBecomeOlder) {
    // Builds input and expectation from the same frame, so they can differ only in the root's
    // attributes, the audio part and the channel entries.
    const auto document = [](const char* attributes, const std::string& audio, const std::string& entries) {
        return "<AudioVideoCompressInfo " + (attributes + (">" + audio)) +
               "<VideoCompressInfo><ChannelList>" + entries +
               "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";
    };
    const std::string older =
        "<ChannelEntry><EventChannel><VideoResolutionList><VideoResolutionEntry /></VideoResolutionList>"
        "<VideoBitrate /></EventChannel></ChannelEntry>";
    const std::string newer =
        "<ChannelEntry><EventChannel><VideoResolutionList><VideoResolutionEntry><VideoBitrate />"
        "</VideoResolutionEntry></VideoResolutionList></EventChannel></ChannelEntry>";
    // The input has no audio part, yet the newer form gets an empty one.
    EXPECT_EQ(Answered(8, document("version='1.0'", "", older + older)),
              document("version='2.0'", "<AudioCompressInfo />", newer + older));
    EXPECT_EQ(Answered(3, document("version='2.0'", "", newer + newer)),
              document("version='1.0' xmlType='mix'", "", "<ChannelEntry /><ChannelEntry />"));
}

// Copying 20,000 rate elements into each of 20,000 resolutions would make 400 million elements.
// The request has to fail on size before that work is done, or the test would run out of time or
// memory instead of failing a comparison.
TEST_F(Handler, ConvertingStopsBeforeItMultipliesAHugeRateElement) {
    std::string entries, rates;
    for (int i = 0; i < 20'000; ++i) {
        entries += "<VideoResolutionEntry/>";
        rates += "<a/>";
    }
    // The entries alone are 460,000 characters, well over the 100,000 that Ask allows, so the size
    // error is certain and what matters is how soon it comes.
    EXPECT_EQ(Answered(8,
                       "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry><MainChannel>"
                       "<VideoResolutionList>" +
                           entries + "</VideoResolutionList><VideoBitrate>" + rates +
                           "</VideoBitrate></MainChannel></ChannelEntry></ChannelList></VideoCompressInfo>"
                           "</AudioVideoCompressInfo>"),
              "1001");
}

// The template's channel number, a mere t, is replaced by 0xff in the audio and the video part for
// type 8. For type 3 the same template is converted to the older form: the channel becomes 1, and
// the frame rate moves from the resolution up to the stream and into a Range element.
TEST_F(Handler, EncodingAbilityComesFromTheTemplateForAllChannels) {
    EXPECT_EQ(Refused(8), Flat(R"(<AudioVideoCompressInfo version='2.0' xmlType='local'>
        <AudioCompressInfo><Audio><ChannelList><ChannelEntry>
            <ChannelNumber>0xff</ChannelNumber><MainAudioEncodeType><Range>0</Range></MainAudioEncodeType>
        </ChannelEntry></ChannelList></Audio></AudioCompressInfo>
        <VideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber>0xff</ChannelNumber><MainChannel><VideoResolutionList>
            <VideoResolutionEntry><Index>1</Index><Name>t</Name><VideoFrameRate>t</VideoFrameRate></VideoResolutionEntry>
        </VideoResolutionList></MainChannel></ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>)"));
    EXPECT_EQ(Refused(3), Flat(R"(<AudioVideoCompressInfo version='1.0' xmlType='mix'>
        <AudioCompressInfo><AudioEncodeType><Range>0</Range></AudioEncodeType></AudioCompressInfo>
        <VideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber><MainChannel>
            <VideoResolutionList><VideoResolutionEntry><Index>1</Index><Name>t</Name></VideoResolutionEntry></VideoResolutionList>
            <VideoFrameRate><Range>t</Range></VideoFrameRate>
        </MainChannel></ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>)"));
}

// Appends a table to the channel's record, even if there is one of that type already; the
// duplicates are needed by the test below.
void AddTable(ChannelEncodeAbility& channel, uint32_t type,
              std::vector<std::pair<uint32_t, const char*>> entries) {
    ZAFO_DVR_ABILITY_NAME_TABLE& table = channel.record.struTables[channel.record.dwTableCount++];
    table.dwType = type;
    for (const auto& [value, name] : entries) {
        table.struEntries[table.dwEntryCount].dwValue = value;
        // The count goes up only here, so the value above and the name land in the same entry.
        SetText(table.struEntries[table.dwEntryCount++].sName, name);
    }
}

// Gives three channels different sets of tables and checks the XML built from them. Table 0 lists
// the streams, tables 1, 2 and 3 the resolutions of the main, sub and event stream, table 4 the
// frame rates and table 6 the bitrates.
TEST_F(Handler, ChannelRecordsBecomeVideoEntries) {
    std::vector<ChannelEncodeAbility> channels(3);
    channels[0].channelNumber = "1";
    // Two streams are announced, but this channel has no table 2, so its sub stream appears with
    // an empty resolution list.
    AddTable(channels[0], 0, {{0, "Main Stream"}, {1, "Sub Stream"}});
    AddTable(channels[0], 1, {{1, "CIF"}});
    // Of two resolution tables the first counts, so this name must not appear.
    AddTable(channels[0], 1, {{9, "second list"}});
    // With frame rates it is the other way round: the later table counts, and the answer has 0,5
    // and not 9.
    AddTable(channels[0], 4, {{9, "first list"}});
    AddTable(channels[0], 4, {{0, "full"}, {5, "1"}});
    // The SelfDef entry changes the form of the bitrate. The lowest and highest come from the
    // names, 32 and 128, whatever ending the names have, and not from the values 2 and 7.
    AddTable(channels[0], 6, {{2, "32Kbps"}, {4, "64K"}, {7, "128k"}, {0xFFFFFFFF, "SelfDef"}});
    channels[1].channelNumber = "34";
    AddTable(channels[1], 0, {{1, "Sub"}});
    AddTable(channels[1], 2, {{2, "QCIF"}});
    // Without a SelfDef entry the values themselves are listed, so the result is the range
    // 2,16384.
    AddTable(channels[1], 6, {{2, "32K"}, {16384, "16M"}});
    channels[2].channelNumber = "35";
    AddTable(channels[2], 0, {{2, "Event"}});
    AddTable(channels[2], 3, {{3, "4CIF"}});
    // SelfDef alone leaves no bitrate to take a lowest or highest from, and an empty range is
    // written.
    AddTable(channels[2], 6, {{0xFFFFFFFF, "SelfDef"}});

    EXPECT_EQ(Flat(ConvertEncodeStructToV20(channels).Top().GetSubDoc()),
              Flat(R"(<AudioVideoCompressInfo version='2.0'><VideoCompressInfo><ChannelList>
        <ChannelEntry><ChannelNumber>1</ChannelNumber>
            <MainChannel><VideoResolutionList><VideoResolutionEntry>
                <Index>1</Index><Name>CIF</Name><VideoFrameRate>0,5</VideoFrameRate>
                <VideoBitrate><Min>32</Min><Max>128</Max></VideoBitrate>
            </VideoResolutionEntry></VideoResolutionList></MainChannel>
            <SubChannelList><SubChannelEntry><Index>1</Index><VideoResolutionList /></SubChannelEntry></SubChannelList>
        </ChannelEntry>
        <ChannelEntry><ChannelNumber>34</ChannelNumber>
            <SubChannelList><SubChannelEntry><Index>1</Index><VideoResolutionList><VideoResolutionEntry>
                <Index>2</Index><Name>QCIF</Name><VideoFrameRate></VideoFrameRate>
                <VideoBitrate><Range>2,16384</Range></VideoBitrate>
            </VideoResolutionEntry></VideoResolutionList></SubChannelEntry></SubChannelList>
        </ChannelEntry>
        <ChannelEntry><ChannelNumber>35</ChannelNumber>
            <EventChannel><VideoResolutionList><VideoResolutionEntry>
                <Index>3</Index><Name>4CIF</Name><VideoFrameRate></VideoFrameRate><VideoBitrate><Range></Range></VideoBitrate>
            </VideoResolutionEntry></VideoResolutionList></EventChannel>
        </ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>)"));
}

// The channel number in the input decides which template the records are merged with. The
// attributes of the answer's root show the choice, so the rest isn't compared.
TEST_F(Handler, RecordsOfIpChannelsAreMergedWithTheirOwnTemplate) {
    std::vector<ChannelEncodeAbility> channels(1);
    const auto rootFor = [&](const std::string& channel) {
        const std::string input = "<AudioVideoCompressInfo><VideoChannelNumber>" + channel +
                                  "</VideoChannelNumber></AudioVideoCompressInfo>";
        const std::string answer = Ask({.type = 8, .input = input, .channelRecords = channels});
        // An error number has no bracket, so it comes back whole and can be compared too.
        return answer.substr(0, answer.find('>'));
    };
    device.firstIpChannel = 33;
    // Single numbers below the first IP channel, 33, get the family's template, and so does 0xff.
    // The list 1,40 does as well, although 40 is above the limit.
    for (const char* analog : {"1", "5", "32", "0xff", "1,40"}) {
        EXPECT_EQ(rootFor(analog), "<AudioVideoCompressInfo version='2.0' xmlType='mix'") << analog;
    }
    // The list 5,6 is treated as IP although both numbers are below 33, so lists don't follow the
    // rule for single numbers.
    for (const char* ip : {"33", "100", "5,6"}) {
        EXPECT_EQ(rootFor(ip), "<AudioVideoCompressInfo for='ip' xmlType='mix'") << ip;
    }
    // Without a family template the analog request fails, but the IP request still answers with
    // the converted records alone, and so without a label.
    device.type = kTypeWithoutTemplate;
    EXPECT_EQ(rootFor("5"), "1006");
    EXPECT_EQ(rootFor("33"), "<AudioVideoCompressInfo version='2.0'");
}

// Builds the answer from the binary record, although the device refused the text request and a
// template exists.
TEST_F(Handler, DecoderRecordBecomesXml) {
    ZAFO_DVR_DECODER_ABILITY record{.byDspCount = 2, .byDecodeChannelCount = 8, .byFirstDecodeChannel = 1};
    // The upper end of a range is the first number plus the count: 1 and 2 give 3 here, and the 8
    // decoding channels from 1 give 9. The zero between the resolutions is skipped, and a value
    // without a known name is still listed, as ERROR.
    record.struVga = {.byCount = 2, .byFirstNumber = 1, .dwResolutions = {0x07821C3C, 0, 0x07821C3B}};
    // Output numbers start at 29, so the window modes for the first DVI output, number 1 within
    // its kind, appear under ID 29.
    record.struDvi = {.byCount = 1, .byFirstNumber = 29};
    // The entry belongs to the second VGA output. Its zero is skipped, which leaves 1,4,9, and the
    // first output, for which there is no entry, gets no window modes at all.
    record.struWindowModes[0] = {.byKind = 1, .byNumber = 2, .byWindowModes = {1, 4, 0, 9}};
    // Index 31 lies far behind the other used entry, so the search may not stop at the first empty
    // one.
    record.struWindowModes[31] = {.byKind = 3, .byNumber = 1, .byWindowModes = {16}};
    record.bySupportsAutoReboot = 1;
    EXPECT_EQ(Ask({.type = 609, .deviceResult = 23, .decoderRecord = &record}),
              Flat(R"(<DecoderAbility version='2.0'>
        <SupportAutoReboot><enable>true</enable></SupportAutoReboot>
        <DecodeResource><decodeChanNo min='1' max='9' /><dspNum>2</dspNum></DecodeResource>
        <VoutResource><videoOutNum>3</videoOutNum>
            <VoutResourceEntry><id>1</id><voutType>vga</voutType><voutNo min='1' max='3' />
                <VoutResolutionEntry><resolutionName>1080P_60HZ</resolutionName><index>125967420</index></VoutResolutionEntry>
                <VoutResolutionEntry><resolutionName>ERROR</resolutionName><index>125967419</index></VoutResolutionEntry>
                <VoutChanDisplayEntry><voutName>vga1</voutName><voutID>1</voutID></VoutChanDisplayEntry>
                <VoutChanDisplayEntry><voutName>vga2</voutName><voutID>2</voutID><displayWindowMode opt='1,4,9' /></VoutChanDisplayEntry>
            </VoutResourceEntry>
            <VoutResourceEntry><id>2</id><voutType>bnc</voutType><voutNo min='0' max='0' /></VoutResourceEntry>
            <VoutResourceEntry><id>3</id><voutType>hdmi</voutType><voutNo min='0' max='0' /></VoutResourceEntry>
            <VoutResourceEntry><id>4</id><voutType>dvi</voutType><voutNo min='29' max='30' />
                <VoutChanDisplayEntry><voutName>dvi1</voutName><voutID>29</voutID><displayWindowMode opt='16' /></VoutChanDisplayEntry>
            </VoutResourceEntry>
        </VoutResource></DecoderAbility>)"));
    // This value differs from the first VGA resolution above in its highest hex digit alone, and
    // the name changes from 1080P to 1080I.
    EXPECT_STREQ(ResolutionName(0x17821C3C), "1080I_60HZ");
    EXPECT_STREQ(ResolutionName(0x03212C3C), "SVGA_60HZ");
}

// Asks for the video platform's ability with a record that a test writes byte by byte. A test
// fills the bytes first, and AskFor then copies them into a fresh record for each request, so
// several requests can share one set.
class PlatformHandler : public Handler {
protected:
    // What stands within the answer's root.
    std::string AskFor(const std::string& children) const {
        const std::string input = "<VideoPlatformAbility>" + children + "</VideoPlatformAbility>";
        // Created zeroed, and on the heap because the record is large: the tests write to offsets
        // near 25,000.
        const auto record = std::make_unique<ZAFO_DVR_VIDEO_PLATFORM_ABILITY>();
        CopyBytes(MutableBytesOf(*record), bytes);
        const std::string answer =
            Ask({.type = 17, .deviceResult = 23, .input = input, .platformRecord = record.get()});
        const std::string start = "<VideoPlatformAbility version='2.0'>";
        // Takes off the known root at both ends; the last opening bracket belongs to its closing
        // tag. Anything else, such as an error number, is returned whole.
        return answer.starts_with(start) ? answer.substr(start.size(), answer.rfind('<') - start.size())
                                         : answer;
    }

    Wire bytes;
};

TEST_F(PlatformHandler, DescribesTheChassis) {
    // Each byte holds its own offset, so a number in the answer tells which byte it was read from:
    // 7 input subsystems come from byte 7.
    for (size_t offset = 4; offset <= 22; ++offset)
        bytes.U8(offset, offset);
    // Exceptions to the pattern. The zero in byte 8 shows that a count of zero leaves its element
    // out, and the bytes from 24984 on need small values because their offsets don't fit into a
    // byte.
    bytes.U8(8, 0).U8(18, 1).U8(21, 0).U8(24984, 4).U8(24985, 2).U8(24986, 1).U8(24987, 2).U8(24989, 6);
    EXPECT_EQ(AskFor(""), Flat(R"(
        <codeSubSystemNum>4</codeSubSystemNum><decodeSubSystemNum>5</decodeSubSystemNum>
        <inputSubSystemNum>7</inputSubSystemNum><codeSpitterSubSystemNum>9</codeSpitterSubSystemNum>
        <alarmHostSubSystemNum>10</alarmHostSubSystemNum><vcaSubSystemNum>12</vcaSubSystemNum>
        <cascadeSubSystemNum>13</cascadeSubSystemNum><cascadeDecoderSubSystemNum>14</cascadeDecoderSubSystemNum>
        <BigScreenAccess>
            <bigScreenNo max='11' /><bigScreenScreenNum>19</bigScreenScreenNum><bigScreenLayerNum>20</bigScreenLayerNum>
            <sceneNo min='0' max='17' /><RS232PortNo min='1' max='3' /><RS485PortNo min='1' max='5' />
            <NAT><enabled>true</enabled></NAT><NetStorage><enabled>true</enabled></NetStorage>
            <vcaChanMode opt='useDisplayChan' /><BaseMap><baseMapNo min='1' max='6' /></BaseMap>
        </BigScreenAccess>)"));
    // No board has been described, so a request for one gets the device's error.
    EXPECT_EQ(AskFor("<InputSubSystemEntry/>"), "23");
}

// Places boards of several kinds in the chassis and asks for them by name. Only one kind is
// answered per request, and of two boards of that kind the one in the lower slot.
TEST_F(PlatformHandler, DescribesTheFirstBoardOfTheRequestedKind) {
    const auto board = [&](size_t slot, uint8_t type, const Wire& details) {
        // Boards start at byte 24 and take 208 bytes each, so slot 1 is at 232. Slot 119 is at
        // 24776 and ends at 24984, right where the later chassis fields begin. What is special to
        // a kind starts 8 bytes into its board.
        bytes.Put(24 + 208 * slot, Wire().U8(0, type).U8(1, 4).U8(2, 1).U8(3, slot).Put(8, details));
    };
    board(0, 3, Wire().LittleU16(0, 300));
    board(1, 4, Wire().LittleU16(0, 1000).U8(2, 2));
    // A second input board with empty details. If it were picked in place of slot 1, the bandwidth
    // of 1000 would be missing.
    board(2, 4, Wire());
    board(3, 5, Wire().U8(0, 8).U8(1, 2));
    board(4, 6, Wire().LittleU16(0, 256).LittleU16(2, 64).U8(36, 1));
    // The last slot, so the search has to go through the whole table. The board claims 20 fibers,
    // but the answer lists 16; the 500 at offset 34 belongs to the sixteenth, as two bytes each
    // from offset 4 lead there.
    board(119, 9, Wire().U8(0, 20).LittleU16(34, 500));

    // Input is answered although output is named first and has a board too, so the order of the
    // names doesn't decide.
    EXPECT_EQ(AskFor("<OutputSubSystemEntry/><InputSubSystemEntry/>"), Flat(R"(
        <inputSubSystemSlotNo>1</inputSubSystemSlotNo><InputSubSystemEntry><inputSubSystemChanNo min='1' max='5' />
        <trunkBandwidth>1000</trunkBandwidth><opticalFiberNum>2</opticalFiberNum></InputSubSystemEntry>)"));
    EXPECT_EQ(AskFor("<OutputSubSystemEntry/>"), Flat(R"(
        <OutputSubSystemEntry><outputSubSystemChanNo min='1' max='5' /><trunkBandwidth>300</trunkBandwidth>
        </OutputSubSystemEntry>)"));
    EXPECT_EQ(AskFor("<CodeSpitterSubSystemEntry/>"), Flat(R"(
        <codeSpitterSubSystemSlotNo>3</codeSpitterSubSystemSlotNo>
        <CodeSpitterSubSystemEntry><RS485Num>8</RS485Num><RS485SlotNum>2</RS485SlotNum></CodeSpitterSubSystemEntry>)"));
    EXPECT_EQ(AskFor("<AlarmHostSubSystemEntry/>"), Flat(R"(
        <alarmHostSubSystemSlotNo>4</alarmHostSubSystemSlotNo><AlarmHostSubSystemEntry><alarmInNum>256</alarmInNum>
        <alarmOutNum>64</alarmOutNum><alarmContact><enabled>true</enabled></alarmContact></AlarmHostSubSystemEntry>)"));

    std::string fibers;
    for (int id = 1; id <= 16; ++id) {
        fibers += "<OpticalFiber><id>" + std::to_string(id) + "</id><trunkBandwidth>" +
                  (id == 16 ? "500" : "0") + "</trunkBandwidth></OpticalFiber>";
    }
    // The request spells the element with a small c, while the answer has a capital one.
    EXPECT_EQ(AskFor("<cascadeSubSystemEntry/>"),
              "<cascadeSubSystemSlotNo>119</cascadeSubSystemSlotNo><CascadeSubSystemEntry>"
              "<cascadeSubSystemChanNo min='1' max='5' />" +
                  fibers + "</CascadeSubSystemEntry>");
    // The choice of kind comes before the search for a board. Code is chosen over input, and as
    // there is no such board the request fails, even though an input board is present.
    EXPECT_EQ(AskFor("<InputSubSystemEntry/><CodeSubSystemEntry/>"), "23");
    EXPECT_EQ(AskFor("<DecodeSubSystemEntry/>"), "23");
}

}  // namespace
}  // namespace quorvex::test
