#include "module/config/decoder/DynamicDecode.h"

#include "base/protocol/Versions.h"
#include "module/config/decoder/ChannelRecords.h"
#include "module/config/decoder/DecoderRequest.h"
#include "module/config/decoder/Generations.h"
#include "module/config/decoder/SourceRecords.h"

namespace quorvex {
namespace {

constexpr uint32_t kStart = 0x40500;
constexpr uint32_t kStartV30 = 0x40534;
constexpr uint32_t kStartEx = 0x219051;
constexpr uint32_t kStartV41 = 0x119001;
constexpr uint32_t kGetInfo = 0x40519;
constexpr uint32_t kGetInfoV30 = 0x40537;
constexpr uint32_t kGetInfoV41 = 0x119004;

constexpr size_t kSharedSelectors = 7;

template <typename Newer>
void ReduceToPlain(FormMap& form, ZAFO_DVR_DYNAMIC_DECODE& older, Newer& newer) {
    form.SizeWords(older, newer);
    ConvertSourceToV30(form, older.struSource, newer.struSource);
}

void ReduceToV30(FormMap& form, ZAFO_DVR_DYNAMIC_DECODE_V30& older, ZAFO_DVR_DYNAMIC_DECODE_V41& newer) {
    form.SizeWords(older, newer);
    ConvertSourceToV41(form, older.struSource, newer.uSource.struByAddress, kSharedSelectors);
    ReduceAddresses(newer.uSource.struByAddress, older.struSource, IPv6Test::Parses);
}

void WidenInfoToV30(FormMap& form, ZAFO_DVR_DEC_CHAN_INFO& older, ZAFO_DVR_DEC_CHAN_INFO_V30& newer) {
    ConvertSourceToV30(form, older.struSource, newer.struSource);
    form.Pair(older.struPlayback, newer.struPlayback);
}

// No older report holds an IPv6 text, so the choice is between the IPv4 text and the domain.
void WidenInfoToV41(FormMap& form, ZAFO_DVR_DEC_CHAN_INFO_V30& older, ZAFO_DVR_DEC_CHAN_INFO_V41& newer) {
    ZAFO_DVR_SOURCE_BY_ADDRESS& source = newer.uSource.struByAddress;
    form.SizeWords(older, newer, false);
    ConvertSourceToV41(form, older.struSource, source, kSharedSelectors);
    SetText(source.sFirstAddress, TextOf(older.struSource.struFirstAddress.sIPv4));
    std::string_view device = TextOf(older.struSource.struAddress.sIPv4);
    if (device.empty() || device == "0.0.0.0") device = TextOf(older.struSource.sDomain);
    SetText(source.sAddress, device);
    newer.bySourceForm = device.empty() ? ZAFO_SOURCE_NONE : ZAFO_SOURCE_BY_ADDRESS;
    form.Pair(older.struPlayback, newer.struPlayback);
    CopyBytes(MutableBytesOf(newer.struDetails),
              BytesOf(older.struDetails).first(offsetof(ZAFO_DVR_DEC_CHAN_DETAILS, sText160)));
}

}  // namespace

bool StartDynamic(const Device& login, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE* decode) {
    return ChannelRequest(login, kStart, channel).Record(ConvertDynamicDecode, decode).Send();
}

bool StartDynamicV30(const Device& login, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE_V30* decode) {
    if (DeviceVersionOf(login) < kDeviceVersion30) {
        return StartDynamic(login, channel,
                            Reduced(&ReduceToPlain<ZAFO_DVR_DYNAMIC_DECODE_V30>, decode).get());
    }
    return ChannelRequest(login, kStartV30, channel).Record(ConvertDynamicDecodeV30, decode).Send();
}

bool StartDynamicEx(const Device& login, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE_EX* decode) {
    if (DeviceVersionOf(login) < kDeviceVersion30) {
        const auto plain = Reduced(&ReduceToPlain<ZAFO_DVR_DYNAMIC_DECODE_EX>, decode);
        return ChannelByteRequest(login, kStart, channel).Record(ConvertDynamicDecode, plain.get()).Send();
    }
    return ChannelByteRequest(login, kStartEx, channel).Record(ConvertDynamicDecodeEx, decode).Send();
}

bool StartDynamicV41(const Device& login, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE_V41* decode) {
    if (!KnowsV41Commands(login)) return StartDynamicV30(login, channel, Reduced(ReduceToV30, decode).get());
    return DeviceRequest(login, kStartV41).Word(channel).Record(ConvertDynamicDecodeV41, decode).Send();
}

bool GetDecChanInfo(const Device& login, int32_t channel, ZAFO_DVR_DEC_CHAN_INFO* info) {
    return ChannelRequest(login, kGetInfo, channel).Read(ConvertDecChanInfo, info);
}

bool GetDecChanInfoV30(const Device& login, int32_t channel, ZAFO_DVR_DEC_CHAN_INFO_V30* info) {
    if (DeviceVersionOf(login) >= kDeviceVersion30)
        return ChannelRequest(login, kGetInfoV30, channel).Read(ConvertDecChanInfoV30, info);
    return ReadThrough(WidenInfoToV30, info, Target::AsCallerLeft,
                       [&](auto* older) { return GetDecChanInfo(login, channel, older); });
}

bool GetDecChanInfoV41(const Device& login, int32_t channel, ZAFO_DVR_DEC_CHAN_INFO_V41* info) {
    if (KnowsV41Commands(login))
        return DeviceRequest(login, kGetInfoV41).Word(channel).Read(ConvertDecChanInfoV41, info);
    return ReadThrough(WidenInfoToV41, info, Target::AsCallerLeft,
                       [&](auto* older) { return GetDecChanInfoV30(login, channel, older); });
}

}  // namespace quorvex
