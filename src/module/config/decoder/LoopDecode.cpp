#include "module/config/decoder/LoopDecode.h"

#include "base/protocol/Versions.h"
#include "module/config/decoder/DecoderRequest.h"
#include "module/config/decoder/Generations.h"
#include "module/config/decoder/SourceRecords.h"

namespace quorvex {
namespace {

constexpr uint32_t kGet = 0x40520;
constexpr uint32_t kSet = 0x40521;
constexpr uint32_t kGetV30 = 0x40535;
constexpr uint32_t kSetV30 = 0x40536;
constexpr uint32_t kGetEx = 0x219053;
constexpr uint32_t kSetEx = 0x219052;
constexpr uint32_t kGetV41 = 0x119002;
constexpr uint32_t kSetV41 = 0x119003;

constexpr HeadRule kCheckedOnSet{.onGet = HeadRule::kUnchecked};

void ConvertEntry(OnWire<64> wire, ZAFO_DVR_LOOP_ENTRY& entry) {
    wire.At(0, entry.dwEntryWord);
    wire.At(4, entry.struSource, ConvertStreamSource);
}

void ConvertEntryV30(OnWire<252> wire, ZAFO_DVR_LOOP_ENTRY_V30& entry) {
    wire.At(0, entry.dwEntryWord);
    ConvertStreamSourceV30(wire.Part<248>(4), entry.struSource, 5);
}

void ConvertEntryEx(OnWire<384> wire, ZAFO_DVR_LOOP_ENTRY_EX& entry) {
    wire.At(0, entry.dwEntryWord);
    wire.At(4, entry.byField4);
    ConvertStreamSourceV30(wire.Part<248>(8), entry.struSource, 5);
    wire.At(256, entry.byField496);
}

void ConvertEntryV41(OnWire<304> wire, ZAFO_DVR_LOOP_ENTRY_V41& entry) {
    wire.At(0, entry.byEntryWord);
    wire.At(1, entry.bySourceForm);
    ConvertStreamSourceV41(wire.Part<300>(4), entry.uSource, entry.bySourceForm);
}

template <typename List, typename EntryMap>
void ConvertList(WireMap wire, List& list, const HeadRule& rule, EntryMap convertEntry) {
    wire.SizeWord(list, rule);
    wire.At(4, list.dwListWord);
    wire.At(8, list.struEntries, convertEntry);
}

void ConvertLoopDecode(OnWire<1048> wire, ZAFO_DVR_LOOP_DECODE& list) {
    ConvertList(wire, list, kUncheckedHead, ConvertEntry);
}

void ConvertLoopDecodeV30(OnWire<16152> wire, ZAFO_DVR_LOOP_DECODE_V30& list) {
    ConvertList(wire, list, kCheckedOnSet, ConvertEntryV30);
}

void ConvertLoopDecodeEx(OnWire<24600> wire, ZAFO_DVR_LOOP_DECODE_EX& list) {
    ConvertList(wire, list, kCheckedOnSet, ConvertEntryEx);
}

void ConvertLoopDecodeV41(OnWire<19480> wire, ZAFO_DVR_LOOP_DECODE_V41& list) {
    ConvertList(wire, list, kParameterErrorBothWays, ConvertEntryV41);
}

template <typename Newer>
void ConvertPlainList(FormMap& form, ZAFO_DVR_LOOP_DECODE& older, Newer& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.dwListWord, newer.dwListWord);
    form.Pair(older.struEntries, newer.struEntries, [](FormMap& entries, auto& plain, auto& entry) {
        entries.Pair(plain.dwEntryWord, entry.dwEntryWord);
        ConvertSourceToV30(entries, plain.struSource, entry.struSource);
    });
}

constexpr auto kPlainAndV30 = &ConvertPlainList<ZAFO_DVR_LOOP_DECODE_V30>;
constexpr auto kPlainAndEx = &ConvertPlainList<ZAFO_DVR_LOOP_DECODE_EX>;

void ConvertEntryToV41(FormMap& form, ZAFO_DVR_LOOP_ENTRY_V30& older, ZAFO_DVR_LOOP_ENTRY_V41& newer) {
    ZAFO_DVR_SOURCE_BY_ADDRESS& source = newer.uSource.struByAddress;
    form.Pair(older.dwEntryWord, newer.byEntryWord);
    ConvertSourceToV41(form, older.struSource, source, std::size(source.bySelectors));
    if (form.ToOlder()) return ReduceAddresses(source, older.struSource, IPv6Test::HasColon);

    // The older lists hold IPv4 addresses only.
    newer.bySourceForm = older.dwEntryWord != 0 ? ZAFO_SOURCE_BY_ADDRESS : ZAFO_SOURCE_NONE;
    source.byFirstAddressByte = 0;
    SetText(source.sFirstAddress, TextOf(older.struSource.struFirstAddress.sIPv4));
    SetText(source.sAddress, TextOf(older.struSource.struAddress.sIPv4));
}

void ConvertListToV41(FormMap& form, ZAFO_DVR_LOOP_DECODE_V30& older, ZAFO_DVR_LOOP_DECODE_V41& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.dwListWord, newer.dwListWord);
    form.Pair(older.struEntries, newer.struEntries, ConvertEntryToV41);
}

}  // namespace

bool GetLoopDecode(const Device& login, int32_t channel, ZAFO_DVR_LOOP_DECODE* list) {
    return ReadThenStore(ChannelRequest(login, kGet, channel), ConvertLoopDecode, list);
}

bool SetLoopDecode(const Device& login, int32_t channel, const ZAFO_DVR_LOOP_DECODE* list) {
    return ChannelRequest(login, kSet, channel).Record(ConvertLoopDecode, list).Send();
}

bool GetLoopDecodeV30(const Device& login, int32_t channel, ZAFO_DVR_LOOP_DECODE_V30* list) {
    if (DeviceVersionOf(login) >= kDeviceVersion30)
        return ChannelRequest(login, kGetV30, channel).Read(ConvertLoopDecodeV30, list);
    return ReadThrough(kPlainAndV30, list, Target::Cleared,
                       [&](auto* plain) { return GetLoopDecode(login, channel, plain); });
}

bool SetLoopDecodeV30(const Device& login, int32_t channel, const ZAFO_DVR_LOOP_DECODE_V30* list) {
    if (DeviceVersionOf(login) < kDeviceVersion30)
        return SetLoopDecode(login, channel, Reduced(kPlainAndV30, list).get());
    return ChannelRequest(login, kSetV30, channel).Record(ConvertLoopDecodeV30, list).Send();
}

bool GetLoopDecodeEx(const Device& login, int32_t channel, ZAFO_DVR_LOOP_DECODE_EX* list) {
    if (DeviceVersionOf(login) >= kDeviceVersion30)
        return ChannelByteRequest(login, kGetEx, channel).Read(ConvertLoopDecodeEx, list);
    return ReadThrough(kPlainAndEx, list, Target::Cleared, [&](auto* plain) {
        return ChannelByteRequest(login, kGet, channel).Read(ConvertLoopDecode, plain);
    });
}

bool SetLoopDecodeEx(const Device& login, int32_t channel, const ZAFO_DVR_LOOP_DECODE_EX* list) {
    if (DeviceVersionOf(login) >= kDeviceVersion30)
        return ChannelByteRequest(login, kSetEx, channel).Record(ConvertLoopDecodeEx, list).Send();
    return ChannelByteRequest(login, kSet, channel)
        .Record(ConvertLoopDecode, Reduced(kPlainAndEx, list).get())
        .Send();
}

bool GetLoopDecodeV41(const Device& login, int32_t channel, ZAFO_DVR_LOOP_DECODE_V41* list) {
    if (KnowsV41Commands(login))
        return DeviceRequest(login, kGetV41).Word(channel).Read(ConvertLoopDecodeV41, list);
    return ReadThrough(ConvertListToV41, list, Target::Cleared,
                       [&](auto* older) { return GetLoopDecodeV30(login, channel, older); });
}

bool SetLoopDecodeV41(const Device& login, int32_t channel, const ZAFO_DVR_LOOP_DECODE_V41* list) {
    if (!KnowsV41Commands(login))
        return SetLoopDecodeV30(login, channel, Reduced(ConvertListToV41, list).get());
    return DeviceRequest(login, kSetV41).Word(channel).Record(ConvertLoopDecodeV41, list).Send();
}

}  // namespace quorvex
