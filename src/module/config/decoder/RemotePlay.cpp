#include "module/config/decoder/RemotePlay.h"

#include "base/globalcontrol/DeviceTime.h"
#include "base/protocol/Versions.h"
#include "base/sdklog/SdkLog.h"
#include "module/config/decoder/ChannelRecords.h"
#include "module/config/decoder/DecoderRequest.h"
#include "module/config/decoder/Generations.h"

namespace quorvex {
namespace {

constexpr uint32_t kPlay = 0x40530;
constexpr uint32_t kPlayV41 = 0x11190D;
constexpr uint32_t kControl = 0x40531;
constexpr uint32_t kGetStatus = 0x40532;

// By control number; 0 where there is none.
constexpr uint32_t kPlayCodes[] = {0,       0x30103, 0x30104, 0x30107, 0x30108, 0x30190, 0x30191,
                                   0x30192, 0,       0x30193, 0x30194, 0,       0x30105};

void ConvertRemotePlayPlain(OnWire<240> wire, ZAFO_DVR_REMOTE_PLAY& play) {
    wire.SizeWord(play);
    wire.IPv4(4, play.sIPv4, Octets::Reversed);
    wire.At(8, play.wPort);
    wire.At(10, play.byField22);
    wire.At(12, play.sFirstText);
    wire.At(44, play.sSecondText);
    wire.At(60, play.struPlayback, ConvertDecPlayback);
}

void ConvertRemotePlayV41(OnWire<324> wire, ZAFO_DVR_REMOTE_PLAY_V41& play) {
    wire.SizeWord(play);
    wire.Address(4, play.struAddress, Octets::Reversed);
    wire.At(28, play.wPort);
    wire.At(30, play.byField150);
    wire.At(32, play.sFirstText);
    wire.At(64, play.sSecondText);
    wire.At(80, play.struPlayback, ConvertDecPlayback);
    wire.At(260, play.byField380);
}

void ConvertRemotePlay(FormMap& form, ZAFO_DVR_REMOTE_PLAY& older, ZAFO_DVR_REMOTE_PLAY_V41& newer) {
    form.SizeWords(older, newer, false);
    form.Pair(older.sIPv4, newer.struAddress.sIPv4);
    form.Pair(older.wPort, newer.wPort);
    form.Pair(older.byField22, newer.byField150);
    form.Pair(older.sFirstText, newer.sFirstText);
    form.Pair(older.sSecondText, newer.sSecondText);
    form.Pair(older.struPlayback, newer.struPlayback);
}

void ConvertRemotePlayStatus(OnWire<100> wire, ZAFO_DVR_REMOTE_PLAY_STATUS& status) {
    wire.SizeWord(status, kUncheckedHead);
    wire.At(4, status.dwField4);
    wire.At(28, status.byField28);
}

template <size_t Size, typename Play>
bool SendPlay(const Device& login, uint32_t command, int32_t channel, RecordMap<Size, Play> map,
              const Play* record) {
    if (!record) return Fail(ZAFO_ERR_PARAMETER);
    const auto play = HeapRecord<Play>(BytesAt(record, sizeof(Play)));
    const ZAFO_DVR_DEC_PLAYBACK& playback = play->struPlayback;
    if (playback.dwMode == ZAFO_REMOTE_PLAY_BY_TIME && !CheckTimePair(playback.struStart, playback.struStop))
        return Fail(ZAFO_ERR_PARAMETER);

    const auto bytes = ToWire(map, *play);
    if (!bytes) {
        LogError("MatrixSetRemotePlay g_fConvertStru_Mlt failed!");
        return Failure();
    }
    if (ChannelRequest(login, command, channel).Append(*bytes).Send()) return true;
    LogError("MatrixSetRemotePlay SimpleCommandToDvr failed, id: %d, chan : %d!", login.UserId(), channel);
    return Failure();
}

}  // namespace

bool SetRemotePlay(const Device& login, int32_t channel, const ZAFO_DVR_REMOTE_PLAY* play) {
    return SendPlay(login, kPlay, channel, ConvertRemotePlayPlain, play);
}

bool SetRemotePlayV41(const Device& login, int32_t channel, const ZAFO_DVR_REMOTE_PLAY_V41* play) {
    if (DeviceVersionOf(login) < kDeviceVersion41)
        return SetRemotePlay(login, channel, Reduced(ConvertRemotePlay, play).get());
    return SendPlay(login, kPlayV41, channel, ConvertRemotePlayV41, play);
}

bool ControlRemotePlay(const Device& login, int32_t channel, uint32_t control, uint32_t value) {
    constexpr uint32_t kBlockLength = 12;
    if (control >= std::size(kPlayCodes) || kPlayCodes[control] == 0) return Fail(ZAFO_ERR_PARAMETER);
    return ChannelRequest(login, kControl, channel)
        .Word(kBlockLength)
        .Word(kPlayCodes[control])
        .Word(value)
        .Send();
}

bool GetRemotePlayStatus(const Device& login, int32_t channel, ZAFO_DVR_REMOTE_PLAY_STATUS* status) {
    return ReadThenStore(ChannelRequest(login, kGetStatus, channel), ConvertRemotePlayStatus, status);
}

}  // namespace quorvex
