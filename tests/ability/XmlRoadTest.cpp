// ZAFO_DVR_GetDeviceAbility with the parse switch on.
#include <quorvex/ability.h>

#include "ability/Fixtures.h"
#include "support/DeviceTest.h"
#include "support/Wine.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kAbility = 0x11000;
constexpr uint32_t kIdentity = 0x1110C2;
constexpr uint32_t kChannelRecord = 0x1110D0;
constexpr uint32_t kChannelSources = 0x110154;

// Device statuses, by the errors that they become.
constexpr uint32_t kStatusFor2 = 4;
constexpr uint32_t kStatusFor11 = 14;
constexpr uint32_t kStatusFor23 = 13;
constexpr uint32_t kStatusFor91 = 57;
// A demand for another credential form, which refuses the login that the request came under.
constexpr uint32_t kStatusFor1 = 39;

constexpr uint32_t kLastOldBuild = 0x0C0B01;

std::string ChannelRequest(const std::string& channels) {
    return "<AudioVideoCompressInfo><VideoChannelNumber>" + channels +
           "</VideoChannelNumber></AudioVideoCompressInfo>";
}

// With the archive that the build put beside the library.
class ShippedRoad : public DeviceTest {
protected:
    void SetUp() override {
        SetParsing(1);
        Become(1);
    }
    void TearDown() override {
        SetParsing(0);
        DeviceTest::TearDown();
    }

    static void SetParsing(uint8_t on) {
        ZAFO_DVR_LOCAL_SETTINGS settings{.byParseAbilities = on};
        ASSERT_OK(ZAFO_DVR_SetSDKLocalConfig(&settings));
    }

    // A device with one disk and analog channels 1 and 2, which has the record of its IP channels.
    void Become(uint16_t type, uint32_t firmware = 0x01000000, uint32_t buildDate = kLastOldBuild) {
        Login({.type = type, .loginBytes = {{64, 0x80}}});
        device.Reply(
            kIdentity,
            Wire(180).U32(0, 180).Words(92, {firmware, buildDate}).U32(122, 0x01000201).U16(138, type));
    }

    // The device knows this one ability word.
    void Knows(uint32_t word, const Wire& answer) {
        device.On(kAbility, [=](const sim::Request& request, sim::Connection& link) {
            (request.body.U32At(0) == word ? sim::Answer(answer) : sim::Answer(kStatusFor23))(request, link);
        });
    }

    // Channels 1 and 2, and of the IP channels from 33 the second and the last, have CIF and resolution 5.
    void HasChannelRecords(uint32_t ipChannelCount) {
        device.Reply(
            kChannelSources,
            Wire(27696).Words(0, {27696, 1, 2, ipChannelCount, 33}).U8(28 + 176, 1).U8(28 + 176 * 63, 1));
        device.Reply(kChannelRecord,
                     Words({3}) + Wire(92).U32(36, 1).Text(44, "Main") +
                         Wire(144).U32(0, 1).U32(36, 2).U32(40, 1).Text(44, "CIF").U32(92, 5) +
                         Wire(92).U32(0, 4).U32(36, 1).U32(40, 17));
    }

    // The flat answer, or the error's number.
    std::string Ask(uint32_t type, std::string_view input = {}, uint32_t outputSize = 200'000) {
        const Wire exact = Text(input);
        Wire output(outputSize, 0xEE);
        if (!ZAFO_DVR_GetDeviceAbility(user, type, exact.data(), exact.Size32(), output.data(), outputSize)) {
            EXPECT_EQ(output, Wire(outputSize));
            return std::to_string(ZAFO_DVR_GetLastError());
        }
        EXPECT_EQ(ZAFO_DVR_GetLastError(), 0u);
        return Flat(output.TextAt(0));
    }

    std::string Root(uint32_t type, std::string_view input = {}) {
        const std::string answer = Ask(type, input);
        return answer.substr(0, answer.find('>'));
    }
};

class XmlRoad : public ShippedRoad {
protected:
    void SetUp() override {
        ShippedRoad::SetUp();
        UseTemplates(folder);
    }

    TempFolder folder;
};

TEST_F(ShippedRoad, GivesSkeletonsOnlyForTheAbilitiesThatAreMerged) {
    EXPECT_EQ(Root(1), "<BasicCapability xmlType='default'");
    EXPECT_EQ(Root(3), "<AudioVideoCompressInfo version='1.0' xmlType='mix'");
    EXPECT_EQ(Root(8, ChannelRequest("1")), "<AudioVideoCompressInfo version='2.0' xmlType='default'");
    for (const uint32_t type : {2, 4, 5, 7, 9, 12, 13, 14, 15, 16, 17, 609})
        EXPECT_EQ(Ask(type, "<PTZAbility/>"), "23");
}

// The library's start-up hands the ability code the log, so its lines land beside the others.
TEST_F(ShippedRoad, WritesItsLinesIntoTheLog) {
    const TempFolder logs;
    ASSERT_OK(ZAFO_DVR_SetLogToFile(ZAFO_LOG_INFO, logs.Path().c_str(), ZAFO_TRUE));
    EXPECT_EQ(Root(1), "<BasicCapability xmlType='default'");
    ASSERT_OK(ZAFO_DVR_SetLogToFile(ZAFO_LOG_OFF, nullptr, ZAFO_FALSE));
    ASSERT_EQ(logs.Files().size(), 1u);
    EXPECT_NE(logs.ReadText(logs.Files()[0]).find("[INF] AbilityAnalyze---SoftHardware--"),
              std::string::npos);
}

TEST_F(ShippedRoad, ReportsNoValueThatTheDeviceDidNotGive) {
    HasChannelRecords(2);
    for (const std::string channel : {"1", "34"}) {
        EXPECT_EQ(Ask(8, ChannelRequest(channel)),
                  Flat(R"(<AudioVideoCompressInfo version='2.0' xmlType='mix'>
            <AudioCompressInfo>
                <Audio><ChannelList><ChannelEntry><ChannelNumber>)" +
                       channel + R"(</ChannelNumber>
                    <MainAudioEncodeType><Range /></MainAudioEncodeType><SubAudioEncodeType><Range /></SubAudioEncodeType>
                    <EventAudioEncodeType><Range /></EventAudioEncodeType><AudioInType><Range /></AudioInType>
                    <AudioInVolume><Min /><Max /></AudioInVolume></ChannelEntry></ChannelList></Audio>
                <VoiceTalk><ChannelList><ChannelEntry><ChannelNumber>)" +
                       channel + R"(</ChannelNumber>
                    <VoiceTalkEncodeType><Range /></VoiceTalkEncodeType><VoiceTalkInType><Range /></VoiceTalkInType>
                </ChannelEntry></ChannelList></VoiceTalk>
            </AudioCompressInfo>
            <VideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber>)" +
                       channel + R"(</ChannelNumber><MainChannel>
                <VideoEncodeType><Range /></VideoEncodeType>
                <VideoResolutionList><VideoResolutionEntry>
                    <Index>1</Index><Name>CIF</Name><Resolution /><VideoFrameRate>17</VideoFrameRate>
                    <VideoBitrate><Min /><Max /><Range /></VideoBitrate>
                </VideoResolutionEntry></VideoResolutionList>
                <IntervalBPFrame><Range /></IntervalBPFrame><EFrame />
            </MainChannel></ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>)"));
    }
}

TEST_F(XmlRoad, LetsTheDevicesOwnAnswerStand) {
    Become(1, 0x01000000, 0xFF000000 + kLastOldBuild + 1);
    const std::string answer = "<Own>" + std::string(80, ' ') + "</Own>";
    device.Reply(kAbility, Text(answer));
    for (const uint32_t type : {1, 2, 3, 5, 7, 8, 9}) {
        EXPECT_EQ(Ask(type, "", 92), answer) << type;
        EXPECT_EQ(Ask(type, "", 91), "1001") << type;
        EXPECT_EQ(Ask(type, "", 90), "43") << type;
    }
    for (const uint32_t type : {6, 10, 12, 13, 14, 15, 16, 17, 609})
        EXPECT_EQ(Ask(type, "<PTZAbility/>", 91), answer);
    EXPECT_EQ(Ask(14), "17");

    device.Reply(kAbility, kStatusFor23);
    EXPECT_EQ(Ask(2), "23");
    EXPECT_EQ(Root(1), "<BasicCapability xmlType='local'");
}

// Even where the library would shorten it, or build its answer from the template.
TEST_F(XmlRoad, AnAnswerWithoutRoomForItsTerminatorIsTooLong) {
    const std::string padding(5000, ' ');
    for (const auto& [type, answer] : std::vector<std::pair<uint32_t, std::string>>{
             {1, "<BasicCapability/>"},
             {2, "<NetworkSetting><Wired>1</Wired></NetworkSetting>" + padding},
             {4, "<CurrentCompressInfo/>"},
             {9, "<CAMERAPARA version='2.0'/>"}}) {
        const std::string full = answer + padding;
        device.Reply(kAbility, Text(full));
        const uint32_t size = static_cast<uint32_t>(full.size());
        EXPECT_EQ(Ask(type, "", size), "1001") << type;
        EXPECT_EQ(Ask(type, "", size - 1), "43") << type;
    }
    const std::string older = "<CAMERAPARA version='1.0'/>" + padding;
    Knows(5, Text(older));
    EXPECT_EQ(Ask(9, "", static_cast<uint32_t>(older.size())), "1001");
}

TEST_F(XmlRoad, CompletesTheAnswersOfOldFirmware) {
    Become(1, 0x01000000, 0xFF000000 + kLastOldBuild);
    Knows(1, Text("<BasicCapability><HardwareCapability><WiFiSupport>3</WiFiSupport></HardwareCapability></"
                  "BasicCapability>"));
    EXPECT_TRUE(Ask(1).starts_with(Flat(R"(<BasicCapability xmlType='mix'><HardwareCapability>
        <HardwareVersion>t</HardwareVersion><HardDiskNum>1</HardDiskNum><VideoInNum>2</VideoInNum><AudioInNum>2</AudioInNum>
        <SDSupport>1</SDSupport><WiFiSupport>3</WiFiSupport><AnalogChannelNum>2</AnalogChannelNum></HardwareCapability>)")));
    EXPECT_EQ(Ask(2), "<NetworkSetting xmlType='local'><Wired>1</Wired></NetworkSetting>");
    EXPECT_EQ(Ask(7), "<RAID xmlType='local'><Levels>0,5</Levels></RAID>");
    Knows(4, Text("<CurrentCompressInfo/>"));
    EXPECT_EQ(Root(4), "<CurrentCompressInfo xmlType='mix'");

    device.Reply(kIdentity, kStatusFor2);
    EXPECT_EQ(Ask(4), "2");
    EXPECT_EQ(Ask(12), "2");
}

TEST_F(XmlRoad, AsksAgainForTheOtherVersion) {
    Knows(3, Text(kEncodeAllV10));
    EXPECT_EQ(Ask(8, "x"), Flat(kEncodeAllV10AsV20));
    EXPECT_EQ(device.LastRequest(kAbility).body, Words({3}));

    Knows(8, Text(kEncodeAllV10AsV20));
    EXPECT_EQ(Root(3, "x"), "<AudioVideoCompressInfo version='1.0' xmlType='mix'");
    EXPECT_EQ(device.LastRequest(kAbility).body,
              Words({8}) + Text("<AudioVideoCompressInfo><AudioChannelNumber>0xff</"
                                "AudioChannelNumber><VoiceTalkChannelNumber>0xff"
                                "</VoiceTalkChannelNumber><VideoChannelNumber>0xff</VideoChannelNumber></"
                                "AudioVideoCompressInfo>"));

    const std::string newer =
        "<CAMERAPARA version='2.0'><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber><A />"
        "</ChannelEntry></ChannelList></CAMERAPARA>";
    Knows(5, Text("<CAMERAPARA version='1.0'><A/></CAMERAPARA>"));
    EXPECT_EQ(Ask(9, "x"), newer);
    EXPECT_EQ(device.LastRequest(kAbility).body, Words({5}));

    Knows(9, Text(newer));
    EXPECT_EQ(Ask(5, "x"), "<CAMERAPARA version='1.0' xmlType='mix'><A /></CAMERAPARA>");
    EXPECT_EQ(device.LastRequest(kAbility).body,
              Words({9}) + Text("<CAMERAPARA><ChannelNumber>0xff</ChannelNumber></CAMERAPARA>"));

    device.Reply(kAbility, kStatusFor2);
    device.Once(kAbility, sim::Answer(kStatusFor23));
    EXPECT_EQ(Root(9), "<CAMERAPARA version='2.0' xmlType='local'");
}

TEST_F(XmlRoad, BuildsTheEncodingAbilityFromOneRecordForEachChannel) {
    const auto expectChannels = [&](const std::string& list, const std::vector<int>& channels) {
        std::string entries;
        for (const int channel : channels) {
            entries += "<ChannelEntry><ChannelNumber>" + std::to_string(channel) +
                       "</ChannelNumber><MainChannel><VideoResolutionList><VideoResolutionEntry><Index>1</"
                       "Index><Name>CIF</Name>"
                       "<VideoFrameRate>17</VideoFrameRate></VideoResolutionEntry></VideoResolutionList></"
                       "MainChannel></ChannelEntry>";
        }
        const std::string answer = Ask(8, ChannelRequest(list));
        EXPECT_TRUE(answer.ends_with("<ChannelList>" + entries +
                                     "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>"))
            << answer;
        for (const int channel : channels)
            EXPECT_EQ(device.WaitForRequest(kChannelRecord).body, Words({channel}));
    };
    HasChannelRecords(2);
    expectChannels("1, 3", {1, 3});
    expectChannels("0xff", {1, 2, 34});
    HasChannelRecords(0xFFFFFF00);
    expectChannels("0xff", {1, 2, 34, 96});
    EXPECT_EQ(Root(8, ChannelRequest("34")), "<AudioVideoCompressInfo for='ip' xmlType='mix'");

    for (const std::string& request :
         {std::string(), std::string("<VideoChannelNumber>1"), ChannelRequest(""), ChannelRequest("1,"),
          ChannelRequest("0"), ChannelRequest("-1"), ChannelRequest("x")}) {
        EXPECT_EQ(Ask(8, request), "17") << request;
    }
}

TEST_F(XmlRoad, AChannelWithoutARecordLeavesTheAnswerToTheTemplate) {
    EXPECT_EQ(Root(8, ChannelRequest("1")), "<AudioVideoCompressInfo version='2.0' xmlType='local'");
    device.Reply(kChannelRecord, kStatusFor91);
    EXPECT_EQ(Root(8, ChannelRequest("1")), "<AudioVideoCompressInfo version='2.0' xmlType='mix'");
    device.Reply(kChannelRecord, kStatusFor2);
    EXPECT_EQ(Ask(8, ChannelRequest("1")), "2");
    device.Reply(kChannelRecord, Words({13}));
    EXPECT_EQ(Ask(8, ChannelRequest("1")), "11");
}

TEST_F(XmlRoad, OnlySomeRefusalsLetATemplateAnswer) {
    const struct {
        uint16_t deviceType;
        uint32_t status;
        std::vector<uint32_t> fromTemplate;
        const char* error;
    } cases[] = {
        {1, kStatusFor23, {12, 13, 14, 15, 16, 17, 609}, ""},
        {1, kStatusFor91, {12, 13, 14, 15, 16, 609}, "91"},
        {1, kStatusFor2, {}, "2"},
        {1, kStatusFor1, {}, "1"},
        {140, kStatusFor11, {17}, "11"},
        {148, kStatusFor11, {12, 13, 15, 16, 17}, "11"},
        {206, kStatusFor11, {}, "11"},
        {2206, kStatusFor11, {17}, "11"},
    };
    const char* request = "<RecordAbility/><VideoPicAbility><channelNO>1</channelNO></VideoPicAbility>";
    for (const auto& [deviceType, status, fromTemplate, error] : cases) {
        Become(deviceType);
        device.Reply(kAbility, status);
        for (const uint32_t type : {12, 13, 14, 15, 16, 17, 609}) {
            const std::string root = Root(type, request);
            const bool expected = std::count(fromTemplate.begin(), fromTemplate.end(), type) > 0;
            EXPECT_TRUE(expected ? root.ends_with("xmlType='local'") : root == error)
                << deviceType << ' ' << type << ' ' << root;
        }
    }
    device.Reply(kAbility, kStatusFor23);
    EXPECT_EQ(Ask(17, "<Unknown/>"), "23");
    // The arrays' template answers any refusal, also one for the login's sake.
    device.Reply(kAbility, kStatusFor1);
    EXPECT_EQ(Ask(7), "<RAID xmlType='local'><Levels>0,5</Levels></RAID>");
}

TEST_F(XmlRoad, WritesItsLinesIntoTheLog) {
    const TempFolder logs;
    ASSERT_OK(ZAFO_DVR_SetLogToFile(3, logs.Path().c_str(), ZAFO_FALSE));
    device.Reply(kAbility, kStatusFor23);
    EXPECT_EQ(Ask(12), "<UserAbility xmlType='local'>u</UserAbility>");
    ZAFO_DVR_SetLogToFile(0, nullptr, ZAFO_FALSE);
    const std::string log = logs.ReadText(logs.Files().at(0));
    EXPECT_NE(log.find("AbilityAnalyze---UserManager--device not support, return local xml immediately"),
              std::string::npos)
        << log;
}

TEST_F(XmlRoad, AResetLetsATemplateAnswer) {
    if (UnderWine()) GTEST_SKIP() << kWineCannotReset;
    device.On(kAbility, sim::Reset());
    EXPECT_EQ(Ask(12), "<UserAbility xmlType='local'>u</UserAbility>");
}

TEST_F(XmlRoad, ADecodersBinaryAnswerIsReplaced) {
    for (const uint32_t size : {248, 1184}) {
        device.Reply(kAbility, Wire(size).U32(0, size));
        EXPECT_EQ(Ask(609, "<DecoderAbility><VoutResource/></DecoderAbility>"),
                  "<VoutResource xmlType='local'>v</VoutResource>");
        device.Reply(kAbility, Wire(size).Text(0, "<Own/>"));
        EXPECT_EQ(Ask(609), "<Own/>");
    }
}

TEST_F(XmlRoad, DescribesAVideoPlatformFromItsRecord) {
    const char* request = "<VideoPlatformAbility><AlarmHostSubSystemEntry/></VideoPlatformAbility>";
    EXPECT_EQ(Ask(17, request), "23");
    Knows(0x230, Wire(25144).U8(24, 6).U16(32, 300));
    EXPECT_EQ(Ask(17, request, 200),
              "<VideoPlatformAbility version='2.0'><AlarmHostSubSystemEntry><alarmInNum>300</alarmInNum>"
              "</AlarmHostSubSystemEntry></VideoPlatformAbility>");
    EXPECT_EQ(Ask(17, request, 100), "1001");
    device.Once(kAbility, sim::Answer(kStatusFor11));
    EXPECT_EQ(Ask(17, request), "11");
}

TEST_F(XmlRoad, SomeDevicesAreNeverAsked) {
    for (const uint16_t type : std::vector<uint16_t>{27, 28, 701, 703, 704}) {
        Become(type, type < 100 ? 0x02000000 : 0x00010005);
        EXPECT_EQ(Ask(12), "<UserAbility xmlType='local'>u</UserAbility>");
        EXPECT_EQ(Ask(17, "<VideoPlatformAbility/>"), "23");
        EXPECT_EQ(Ask(0x110, "7777"), "1005");
        EXPECT_EQ(device.Count(kAbility), 0u);
    }
    EXPECT_EQ(Ask(0x260), "23");
    EXPECT_EQ(device.Count(kAbility), 1u);

    Become(701, 0x00020000);
    Knows(12, Text("<Own/>"));
    EXPECT_EQ(Ask(12), "<Own/>");
}

TEST_F(XmlRoad, BrokenAnswersAreEmptyDocumentsAndBrokenArchivesErrors) {
    device.Reply(kAbility, Text("no markup"));
    const std::string merged[] = {Ask(1), Ask(4)};
    std::string deep;
    while (deep.size() < 150'000)
        deep += "<a>";
    for (const std::string& answer :
         {deep, std::string("<CAMERAPARA><A>1</B>"), std::string("<BasicCapability><Hard")}) {
        device.Reply(kAbility, Text(answer));
        EXPECT_EQ(Ask(1), merged[0]);
        EXPECT_EQ(Ask(4), merged[1]);
        EXPECT_EQ(Ask(9), answer);
    }
    device.Reply(kAbility, kStatusFor23);
    folder.Write("LocalXml.zip", "PK");
    EXPECT_EQ(Ask(1), "1003");
}

}  // namespace
}  // namespace quorvex::test
