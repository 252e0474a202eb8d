// The abilities that an application asks a device for, through ZAFO_DVR_GetDeviceAbility. The first bytes
// choose the ability, the device (its version, type and what it announces), the request and its channel, and
// the caller's buffer; the rest is what the device sends, cut at each "<next>" and delivered as it says
// (Delivery). A frame that the input leaves short is completed with zeros, so that a few bytes can stand for
// a long record. Nothing is written beyond the caller's buffer, a record's counts stay within its arrays, and
// what the library makes of XML is XML again.
#include <quorvex/ability.h>
#include <quorvex/decoder_ability.h>
#include <quorvex/panel.h>
#include <quorvex/sdk.h>
#include <quorvex/snap_ability.h>
#include <quorvex/vca.h>
#include <quorvex/vcs.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "module/ability/xml/XmlWrapper.h"
#include "support/Frames.h"
#include "support/Guarded.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr size_t kReplyHeadSize = 16;
// Room for the longest answer, a compression ability of full tables; more zeros would only cost time.
constexpr size_t kLongestReply = 256 * 1024;
constexpr std::string_view kSeparator = "<next>";

// How the request names its channels.
enum class Channels { All, One, Two, Empty, Zero, Word, Absent };
constexpr Channels kChannelForms[] = {Channels::All,  Channels::One,  Channels::Two,   Channels::Empty,
                                      Channels::Zero, Channels::Word, Channels::Absent};

std::string ChannelText(Channels form, uint8_t channel) {
    switch (form) {
    case Channels::All: return "0xff";
    case Channels::One: return std::to_string(channel);
    case Channels::Two: return std::to_string(channel) + "," + std::to_string(channel + 1);
    case Channels::Zero: return "0";
    case Channels::Word: return "a" + std::to_string(channel);
    default: return {};
    }
}

// The element that holds the channel, or none when the form leaves it out.
std::string ChannelElement(const char* name, Channels form, uint8_t channel) {
    if (form == Channels::Absent) return {};
    return std::string("<") + name + ">" + ChannelText(form, channel) + "</" + name + ">";
}

struct Choice {
    uint8_t variant;
    uint8_t channel;
};

using Request = std::string (*)(Choice choice);

Channels FormOf(Choice choice) {
    return kChannelForms[choice.variant % std::size(kChannelForms)];
}

std::string NoRequest(Choice) {
    return {};
}

std::string EncodersRequest(Choice choice) {
    return "<AudioVideoCompressInfo>" + ChannelElement("VideoChannelNumber", FormOf(choice), choice.channel) +
           "</AudioVideoCompressInfo>";
}

std::string CamerasRequest(Choice choice) {
    return "<CAMERAPARA>" + ChannelElement("ChannelNumber", FormOf(choice), choice.channel) + "</CAMERAPARA>";
}

std::string PictureRequest(Choice choice) {
    return "<VideoPicAbility version=\"2.0\">" + ChannelElement("channelNO", FormOf(choice), choice.channel) +
           "</VideoPicAbility>";
}

// A request answered by the ability that its root names.
std::string RootRequest(Choice choice) {
    const std::string channel = ChannelElement("channelNO", FormOf(choice), choice.channel);
    const std::string requests[] = {
        "<VideoPlatformAbility version=\"2.0\"/>",
        "<VideoPlatformAbility><DecodeSubSystemEntry/></VideoPlatformAbility>",
        "<VideoPlatformAbility><CodeSubSystemEntry/></VideoPlatformAbility>",
        "<ChannelInputAbility version=\"2.0\">" + channel + "</ChannelInputAbility>",
        "<RecordAbility version=\"2.0\"/>",
        "<EventAbility version=\"2.0\">" + channel + "</EventAbility>",
        "<AlarmHostAbility version=\"2.0\"/>",
        "<PTZAbility>" + channel + "</PTZAbility>",
        "<NoSuchAbility/>",
    };
    return requests[choice.variant / std::size(kChannelForms) % std::size(requests)];
}

std::string DecoderRequest(Choice choice) {
    const char* sections[] = {nullptr, "VoutResource", "DecodeResource", "NoSuchSection"};
    const char* section = sections[choice.variant % std::size(sections)];
    if (!section) return "<DecoderAbility version=\"2.0\"/>";
    return std::string("<DecoderAbility><") + section + "/></DecoderAbility>";
}

template <typename Record>
std::string BytesOfRecord(const Record& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

std::string ChannelWord(Choice choice) {
    return BytesOfRecord(static_cast<uint32_t>(choice.channel));
}

std::string AnalysisCondition(Choice choice) {
    constexpr uint8_t kType7 = 7;
    const ZAFO_VCA_ABILITY110_COND condition{.byField0 = choice.variant % 2 ? kType7 : choice.channel,
                                             .byField1 = choice.channel};
    return BytesOfRecord(condition);
}

std::string CompressionCondition(Choice choice) {
    ZAFO_DVR_COMPRESSION_CONDITION condition{.dwField4 = choice.channel, .byField8 = choice.variant};
    condition.struCompression.dwSize = sizeof condition.struCompression;
    return BytesOfRecord(condition);
}

struct Kind {
    uint32_t type;
    Request request;
    size_t recordSize = 0;  // none for the XML abilities
};

constexpr size_t kAnalysis110Size = std::max(sizeof(ZAFO_VCA_ABILITY110), sizeof(ZAFO_VCA_ABILITY110_TYPE7));

// The abilities that lead through the most code come twice, so that more inputs choose them.
const Kind kKinds[] = {
    {ZAFO_ABILITY_BASIC, NoRequest},
    {ZAFO_ABILITY_NETWORK, NoRequest},
    {ZAFO_ABILITY_ENCODE_ALL_V10, EncodersRequest},
    {ZAFO_ABILITY_ENCODE_ALL_V10, EncodersRequest},
    {ZAFO_ABILITY_ENCODE_CURRENT, NoRequest},
    {ZAFO_ABILITY_FRONT_PARAM_V10, CamerasRequest},
    {ZAFO_ABILITY_RAID, NoRequest},
    {ZAFO_ABILITY_ENCODE_ALL_V20, EncodersRequest},
    {ZAFO_ABILITY_ENCODE_ALL_V20, EncodersRequest},
    {ZAFO_ABILITY_FRONT_PARAM_V20, CamerasRequest},
    {ZAFO_ABILITY_USER, NoRequest},
    {ZAFO_ABILITY_NET_APP, NoRequest},
    {ZAFO_ABILITY_VIDEO_PIC, PictureRequest},
    {ZAFO_ABILITY_JPEG_CAPTURE, NoRequest},
    {ZAFO_ABILITY_SERIAL, NoRequest},
    {ZAFO_ABILITY_BY_REQUEST_ROOT, RootRequest},
    {ZAFO_ABILITY_BY_REQUEST_ROOT, RootRequest},
    {ZAFO_ABILITY_DECODER_XML, DecoderRequest},
    {ZAFO_ABILITY_ANALYSIS_100, NoRequest, sizeof(ZAFO_VCA_ABILITY100)},
    {ZAFO_ABILITY_ANALYSIS_110, AnalysisCondition, kAnalysis110Size},
    {ZAFO_ABILITY_DECODER_200, NoRequest, sizeof(ZAFO_DVR_DECODER_ABILITY200)},
    {ZAFO_ABILITY_DECODER_210, NoRequest, sizeof(ZAFO_DVR_DECODER_ABILITY210)},
    {ZAFO_ABILITY_DECODER_211, NoRequest, sizeof(ZAFO_DVR_DECODER_ABILITY211)},
    {ZAFO_ABILITY_DECODER_220, NoRequest, sizeof(ZAFO_DVR_DECODER_ABILITY220)},
    {ZAFO_ABILITY_VIDEO_PLATFORM, NoRequest, sizeof(ZAFO_DVR_VIDEO_PLATFORM_ABILITY)},
    {ZAFO_ABILITY_VIDEO_PLATFORM, NoRequest, sizeof(ZAFO_DVR_VIDEO_PLATFORM_ABILITY)},
    {ZAFO_ABILITY_DECODER_240, NoRequest, sizeof(ZAFO_DVR_DECODER_ABILITY240)},
    {ZAFO_ABILITY_DECODER, NoRequest, sizeof(ZAFO_DVR_DECODER_ABILITY)},
    {ZAFO_ABILITY_DECODER, NoRequest, sizeof(ZAFO_DVR_DECODER_ABILITY)},
    {ZAFO_ABILITY_DECODER_270, NoRequest, sizeof(ZAFO_DVR_INTERFACE_ABILITY)},
    {ZAFO_ABILITY_DECODER_271, NoRequest, sizeof(ZAFO_DVR_INTERFACE_ABILITY271)},
    {ZAFO_ABILITY_SNAP_CAMERA, NoRequest, sizeof(ZAFO_DVR_SNAP_CAMERA_ABILITY)},
    {ZAFO_ABILITY_SNAP_301, NoRequest, sizeof(ZAFO_DVR_SNAP_ABILITY301)},
    {ZAFO_ABILITY_COMPRESSION, ChannelWord, sizeof(ZAFO_DVR_COMPRESSION_ABILITY)},
    {ZAFO_ABILITY_COMPRESSION_LIMIT, CompressionCondition, sizeof(ZAFO_DVR_COMPRESSION_ABILITY)},
    {ZAFO_ABILITY_COMPRESSION_EX, ChannelWord, sizeof(ZAFO_DVR_COMPRESSION_ABILITY)},
    {ZAFO_ABILITY_ALARM_HOST, NoRequest, sizeof(ZAFO_DVR_PANEL_ABILITY)},
    {ZAFO_ABILITY_VCS_600, NoRequest, sizeof(ZAFO_DVR_VCS_ABILITY600)},
    {ZAFO_ABILITY_VCS_610, NoRequest, sizeof(ZAFO_DVR_VCS_ABILITY610)},
};

bool IsCompression(uint32_t type) {
    return type == ZAFO_ABILITY_COMPRESSION || type == ZAFO_ABILITY_COMPRESSION_LIMIT ||
           type == ZAFO_ABILITY_COMPRESSION_EX;
}

// The versions on either side of the thresholds at which requests and records change.
constexpr uint32_t kVersions[] = {0x04012E05, 0x04012E04, 0x040028C1, 0x040028C0, 0x0300209B};
// Ordinary, answered from templates alone (the first four, unless a later firmware), and calling bad data
// what they lack.
constexpr uint16_t kTypes[] = {1, 27, 28, 701, 703, 704, 141, 2001};
constexpr size_t kLoginCapability = 64;
constexpr uint8_t kHasChannelSources = 0x80;
constexpr uint8_t kDecoderChannelWord = 0x40;

// Byte 1 of the input.
sim::Identity IdentityOf(uint8_t choice) {
    constexpr size_t kTypeShift = 3;
    constexpr uint8_t kVersionBits = 0x07;
    sim::Identity identity;
    identity.version = kVersions[(choice & kVersionBits) % std::size(kVersions)];
    identity.type = kTypes[(choice >> kTypeShift) % std::size(kTypes)];
    identity.loginBytes[kLoginCapability] = choice & (kHasChannelSources | kDecoderChannelWord);
    return identity;
}

// The caller's buffer, by byte 4 of the input: the record's own size or room for a long text, one byte
// short of that, or a small one.
size_t OutputSizeOf(const Kind& kind, uint8_t choice) {
    constexpr size_t kTextRoom = 16 * 1024;
    constexpr size_t kSmallRoom = 200;
    const size_t room = kind.recordSize ? kind.recordSize : kTextRoom;
    switch (choice % 4) {
    case 1: return room - 1;
    case 2: return kSmallRoom;
    default: return room;
    }
}

bool ParsesAbilities(uint8_t choice) {
    constexpr uint8_t kPassedOn = 0x80;
    return (choice & kPassedOn) == 0;
}

void SetParsing(bool parse) {
    ZAFO_DVR_LOCAL_SETTINGS settings{};
    settings.byParseAbilities = parse ? 1 : 0;
    fuzz::Check(ZAFO_DVR_SetSDKLocalConfig(&settings), "the local settings are taken");
}

bool IsXmlOrEmpty(std::string_view text) {
    return text.empty() || static_cast<bool>(CXmlWrapper(text).Top());
}

// The text of a reply as the library reads it: as long as its head says, up to its first zero byte.
std::string_view TextOfReply(std::string_view sent) {
    if (sent.size() < kReplyHeadSize) return {};
    const size_t length = sim::Wire(sent.data(), kReplyHeadSize).U32At(0);
    if (length < kReplyHeadSize) return {};
    const std::string_view body = sent.substr(kReplyHeadSize, length - kReplyHeadSize);
    return body.substr(0, body.find('\0'));
}

bool RepliesAreXml(std::string_view script) {
    for (size_t start = 0; start <= script.size();) {
        const size_t end = std::min(script.find(kSeparator, start), script.size());
        if (!IsXmlOrEmpty(TextOfReply(fuzz::Delivery(script.substr(start, end - start)).Bytes())))
            return false;
        start = end + kSeparator.size();
    }
    return true;
}

void CompleteFrames(sim::Connection& link, const std::string& sent) {
    const std::optional<sim::Wire> completion =
        fuzz::Completion(sent, kReplyHeadSize, kLongestReply,
                         [](const sim::Wire& stream, size_t at) { return stream.U32At(at); });
    if (completion && !completion->empty()) link.Send(*completion);
}

void CheckCounts(const fuzz::GuardedBytes& output) {
    ZAFO_DVR_COMPRESSION_ABILITY ability;
    std::memcpy(&ability, output.data(), sizeof ability);
    fuzz::Check(ability.dwTableCount <= std::size(ability.struTables), "the tables fit the record");
    for (const ZAFO_DVR_ABILITY_NAME_TABLE& table : ability.struTables) {
        fuzz::Check(table.dwEntryCount <= std::size(table.struEntries), "the entries fit their table");
    }
}

void CheckXmlAnswer(const fuzz::GuardedBytes& output, bool answered, bool parsed, uint32_t type,
                    bool fromXml) {
    if (!answered) {
        fuzz::Check(std::ranges::all_of(output.Bytes(), [](uint8_t byte) { return byte == 0; }),
                    "a refusal leaves the buffer zeroed");
        return;
    }
    if (!parsed) return;
    // The library promises room for the terminator of these.
    if (type <= ZAFO_ABILITY_FRONT_PARAM_V20)
        fuzz::Check(output.Text().size() < output.size(), "an answer is terminated");
    if (fromXml) fuzz::Check(IsXmlOrEmpty(output.Text()), "what comes of XML is XML");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kChoices = 5;
    constexpr uint8_t kOwnRequest = 0xFF;
    auto& device = fuzz::HostileDevice::Get();
    if (size < kChoices) return 0;
    const Kind& kind = kKinds[data[0] % std::size(kKinds)];
    const Choice choice{.variant = data[2], .channel = data[3]};
    const bool parsed = ParsesAbilities(data[4]);

    // Each change logs in again, so that the device is met as it now says it is.
    static std::optional<uint8_t> identity;
    if (identity != data[1]) device.Become(IdentityOf(data[1]));
    identity = data[1];
    SetParsing(parsed);

    std::string_view script(reinterpret_cast<const char*>(data + kChoices), size - kChoices);
    // The request may come whole from the input, as its first piece.
    std::string request;
    if (choice.variant == kOwnRequest) {
        const size_t end = std::min(script.find(kSeparator), script.size());
        request = script.substr(0, end);
        script.remove_prefix(std::min(script.size(), end + kSeparator.size()));
    } else {
        request = kind.request(choice);
    }
    const bool fromXml = IsXmlOrEmpty(request.substr(0, request.find('\0'))) && RepliesAreXml(script);

    device.Play(reinterpret_cast<const uint8_t*>(script.data()), script.size(), CompleteFrames);
    fuzz::GuardedBytes output(OutputSizeOf(kind, data[4]));
    const bool answered = ZAFO_DVR_GetDeviceAbility(
        device.User(), kind.type, request.empty() ? nullptr : request.data(),
        static_cast<uint32_t>(request.size()), output.data(), static_cast<uint32_t>(output.size()));
    if (kind.recordSize == 0) CheckXmlAnswer(output, answered, parsed, kind.type, fromXml);
    if (answered && IsCompression(kind.type)) CheckCounts(output);
    return 0;
}
