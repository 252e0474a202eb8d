/*
 * Builds the template library that the ability tests run against. The XML texts become members of
 * a zip archive, the archive and a model list are written into a test's folder, and the library is
 * then told to load its catalog from there. A device type chosen by a test leads through the
 * device list to one of these members or, for some types, to none. Two further texts give one
 * encoding ability in both versions, and Flat brings indented XML into the form in which answers
 * are compared.
 */
#include "ability/Fixtures.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include "module/ability/templates/TemplateCatalog.h"

namespace quorvex::test {
namespace {

// Each family covers one way a lookup can go: type 90 has no file, 91 names one that
// FixtureMembers leaves out, 92 gets an empty document, and 93 and 94 get the full text under
// other names. The last file, outside any family, serves the remaining types.
constexpr char kDeviceList[] = R"(<DeviceList>
    <Family types='90' />
    <Family types='91'><File>MISSING.xml</File></Family>
    <Family types='92'><File>EMPTY.xml</File></Family>
    <Family types='93'><File>FAMILY_DEFAULT.xml</File></Family>
    <Family types='94'><File>MODEL.xml</File></Family>
    <File>FAMILY.xml</File>
</DeviceList>)";

// Short values such as t, u and 9 show in an answer what came from the template and not from the
// device. The resolution entry with index 2 has a purpose too: it must vanish from a merge when
// the device doesn't report that index. Changing a value here changes what HandlerTest expects.
constexpr char kFamily[] = R"(<?xml version='1.0' encoding='utf-8'?>
<DecviceAbility>
    <BasicCapability>
        <HardwareCapability>
            <HardwareVersion>t</HardwareVersion><HardDiskNum>9</HardDiskNum><VideoInNum>4</VideoInNum>
            <AudioInNum>4</AudioInNum><SDSupport>1</SDSupport><WiFiSupport /><AnalogChannelNum>4</AnalogChannelNum>
        </HardwareCapability>
        <SoftwareCapability>
            <NasSupport>1</NasSupport><FENDOVersion>2</FENDOVersion><LocalVout><Output opt='t' /></LocalVout>
            <NeedReboot><RestoreConfig>1</RestoreConfig></NeedReboot>
        </SoftwareCapability>
    </BasicCapability>
    <NetworkSetting><Wired>1</Wired></NetworkSetting>
    <CurrentCompressInfo>
        <ChannelNumber /><VideoResolution>t</VideoResolution><VideoBitrate><Min>t</Min><Max>t</Max></VideoBitrate>
        <SubChannelList><SubChannelEntry><index /><VideoResolutionList>
            <VideoResolutionEntry><Index>1</Index><Name>t</Name><VideoFrameRate><Range /></VideoFrameRate></VideoResolutionEntry>
            <VideoResolutionEntry><Index>2</Index></VideoResolutionEntry>
        </VideoResolutionList></SubChannelEntry></SubChannelList>
    </CurrentCompressInfo>
    <RAID><Levels>0,5</Levels></RAID>
    <AudioVideoCompressInfo version='2.0'>
        <AudioCompressInfo><Audio><ChannelList><ChannelEntry>
            <ChannelNumber>t</ChannelNumber><MainAudioEncodeType><Range>0</Range></MainAudioEncodeType>
        </ChannelEntry></ChannelList></Audio></AudioCompressInfo>
        <VideoCompressInfo><ChannelList><ChannelEntry>
            <ChannelNumber>t</ChannelNumber>
            <MainChannel><VideoResolutionList>
                <VideoResolutionEntry><Index>1</Index><Name>t</Name><VideoFrameRate>t</VideoFrameRate></VideoResolutionEntry>
            </VideoResolutionList></MainChannel>
        </ChannelEntry></ChannelList></VideoCompressInfo>
    </AudioVideoCompressInfo>
    <CAMERAPARA version='2.0'>
        <ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber><Gain>t</Gain></ChannelEntry></ChannelList>
    </CAMERAPARA>
    <UserAbility>u</UserAbility>
    <NetAppAbility>n</NetAppAbility>
    <VideoPicAbility><channelNO /></VideoPicAbility>
    <JpegCaptureAbility>j</JpegCaptureAbility>
    <SerialAbility>s</SerialAbility>
    <ChannelInputAbility><channelNO>1</channelNO></ChannelInputAbility>
    <RecordAbility>r</RecordAbility>
    <EventAbility>e</EventAbility>
    <PTZAbility>p</PTZAbility>
    <AlarmHostAbility>a</AlarmHostAbility>
    <DecoderAbility><DecodeResource>d</DecodeResource><VoutResource>v</VoutResource></DecoderAbility>
</DecviceAbility>)";

// The attribute for='ip' has no other use than to show up in an answer's root, where it proves
// that this template was used and not the family's.
constexpr char kIpChannels[] = R"(<DecviceAbility><AudioVideoCompressInfo for='ip'>
    <VideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber /></ChannelEntry></ChannelList></VideoCompressInfo>
</AudioVideoCompressInfo></DecviceAbility>)";

}  // namespace

// In this version the frame rate and bitrate stand once per stream and hold for all its
// resolutions, and one audio coding range holds for all streams.
const char kEncodeAllV10[] = R"(<AudioVideoCompressInfo version='1.0'>
    <AudioCompressInfo>
        <AudioEncodeType><Range>0,1</Range></AudioEncodeType><AudioInType>in</AudioInType>
        <VoiceTalkEncodeType>talk</VoiceTalkEncodeType>
    </AudioCompressInfo>
    <VideoCompressInfo><ChannelList>
        <ChannelEntry>
            <ChannelNumber>1</ChannelNumber>
            <MainChannel>
                <VideoEncodeType>h</VideoEncodeType>
                <VideoResolutionList>
                    <VideoResolutionEntry><Index>1</Index><Name>CIF</Name></VideoResolutionEntry>
                    <VideoResolutionEntry><Index>3</Index><Resolution>704*576</Resolution></VideoResolutionEntry>
                </VideoResolutionList>
                <VideoFrameRate><Range>0,5</Range></VideoFrameRate><VideoBitrate><Max>64</Max></VideoBitrate>
                <EFrame>1</EFrame>
            </MainChannel>
            <SubChannelList><SubChannelEntry>
                <index>1</index>
                <VideoResolutionList><VideoResolutionEntry><Index>2</Index></VideoResolutionEntry></VideoResolutionList>
                <VideoFrameRate><Range>7</Range></VideoFrameRate>
            </SubChannelEntry></SubChannelList>
        </ChannelEntry>
    </ChannelList></VideoCompressInfo>
</AudioVideoCompressInfo>)";

// The same content after conversion. The rates of a stream are copied into each of its
// resolutions, so 0,5 and 64 appear twice for the main stream, and the audio range 0,1 appears for
// main, sub and event audio. Frame rates lose their Range element. As the copies agree, converting
// back gives the older text again, which a test relies on.
const char kEncodeAllV10AsV20[] = R"(<AudioVideoCompressInfo version='2.0'>
    <AudioCompressInfo>
        <Audio><ChannelList><ChannelEntry>
            <ChannelNumber>1</ChannelNumber>
            <MainAudioEncodeType><Range>0,1</Range></MainAudioEncodeType>
            <SubAudioEncodeType><Range>0,1</Range></SubAudioEncodeType>
            <EventAudioEncodeType><Range>0,1</Range></EventAudioEncodeType>
            <AudioInType>in</AudioInType>
        </ChannelEntry></ChannelList></Audio>
        <VoiceTalk><ChannelList><ChannelEntry>
            <VoiceTalkEncodeType>talk</VoiceTalkEncodeType>
        </ChannelEntry></ChannelList></VoiceTalk>
    </AudioCompressInfo>
    <VideoCompressInfo><ChannelList>
        <ChannelEntry>
            <ChannelNumber>1</ChannelNumber>
            <MainChannel>
                <VideoEncodeType>h</VideoEncodeType>
                <VideoResolutionList>
                    <VideoResolutionEntry>
                        <Index>1</Index><Name>CIF</Name>
                        <VideoFrameRate>0,5</VideoFrameRate><VideoBitrate><Max>64</Max></VideoBitrate>
                    </VideoResolutionEntry>
                    <VideoResolutionEntry>
                        <Index>3</Index><Resolution>704*576</Resolution>
                        <VideoFrameRate>0,5</VideoFrameRate><VideoBitrate><Max>64</Max></VideoBitrate>
                    </VideoResolutionEntry>
                </VideoResolutionList>
                <EFrame>1</EFrame>
            </MainChannel>
            <SubChannelList><SubChannelEntry>
                <index>1</index>
                <VideoResolutionList>
                    <VideoResolutionEntry><Index>2</Index><VideoFrameRate>7</VideoFrameRate></VideoResolutionEntry>
                </VideoResolutionList>
            </SubChannelEntry></SubChannelList>
        </ChannelEntry>
    </ChannelList></VideoCompressInfo>
</AudioVideoCompressInfo>)";

// Drops each line break and the blanks right after it, so a break followed by four blanks and a
// tag leaves just the tag. Blanks inside a line stay, also those before a line break, and a tab
// ends the indent.
std::string Flat(std::string_view xml) {
    std::string flat;
    bool inIndent = false;
    for (const char c : xml) {
        // Carries the state along: a line break starts an indent, blanks prolong it and any other
        // character ends it.
        inIndent = c == '\n' || (inIndent && c == ' ');
        if (!inIndent) flat += c == '"' ? '\'' : c;
    }
    return flat;
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves only this
// function, so the caller still runs on.
void WriteArchive(const TempFolder& folder, const Members& members) {
    const zipFile archive = zipOpen(folder.Path("LocalXml.zip").c_str(), APPEND_STATUS_CREATE);
    ASSERT_TRUE(archive);
    for (const auto& [name, text] : members) {
        // The two zeros at the end are the method, which is store, and the level. Opening a member
        // also finishes the one before it, so there is no close inside the loop.
        EXPECT_EQ(zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0),
                  ZIP_OK);
        EXPECT_EQ(zipWriteInFileInZip(archive, text.data(), static_cast<unsigned>(text.size())), ZIP_OK);
    }
    // Closing finishes the last member and writes the central directory, without which the archive
    // can't be read.
    EXPECT_EQ(zipClose(archive, nullptr), ZIP_OK);
}

// Three names share one text, so a difference between their answers comes from the file's name or
// the way it was found, not from its content. MISSING.xml is absent, as the device list needs a
// file that isn't there.
Members FixtureMembers() {
    return {{"DeviceList.xml", kDeviceList},     {"FAMILY.xml", kFamily},
            {"FAMILY_DEFAULT.xml", kFamily},     {"MODEL.xml", kFamily},
            {"EMPTY.xml", "<DecviceAbility />"}, {"NVR_DEFAULT.xml", kIpChannels}};
}

void UseTemplates(const TempFolder& folder, const Members& members) {
    WriteArchive(folder, members);
    // MODEL.xml stands on the second line, so a lookup has to get past the first entry and its
    // line ending.
    folder.Write("ModelList.txt", "OTHER.xml\r\nMODEL.xml\r\n");
    // Loaded last, when both files are complete. The path is passed with its final slash.
    ASSERT_TRUE(LoadTemplateCatalog(folder.Path() + '/'));
}

}  // namespace quorvex::test
