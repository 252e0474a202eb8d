#include "module/tools/WorkState.h"

#include "base/protocol/Versions.h"
#include "base/wire/DeviceRequest.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandWorkState = 0x40000;
constexpr uint32_t kCommandWorkStateV30 = 0x111070;
constexpr uint32_t kCommandVcaWorkState = 0x111240;
constexpr uint32_t kVersionWith16Disks = 0x010214CF;
constexpr uint8_t kFlagUnknown = 0xFF;

void ConvertDisk(OnWire<12> wire, ZAFO_DVR_DISK_STATE& disk) {
    wire.At(0, disk.dwField0);
    wire.At(4, disk.dwField4);
    wire.At(8, disk.dwField8);
}

template <typename Channel>
void MapChannelHead(WireMap wire, Channel& channel) {
    wire.At(0, channel.byState);
    wire.At(4, channel.dwField4);
    wire.At(8, channel.dwField8);
}

void MapOlderChannel(WireMap wire, ZAFO_DVR_CHANNEL_STATE& channel) {
    MapChannelHead(wire, channel);
    wire.At(12, channel.dwClientIPv4);
}

void MapOlderChannel(WireMap wire, ZAFO_DVR_CHANNEL_STATE_V30& channel) {
    MapChannelHead(wire, channel);
    for (size_t i = 0; i < std::size(channel.struClient); ++i)
        wire.IPv4(12 + 4 * i, channel.struClient[i].sIPv4, Octets::Reversed);
}

// The two forms before version 3.0 differ only in their disks, and fill either record.
template <size_t Disks, typename State>
void ConvertDvrWorkState(OnWire<604 + 12 * Disks> wire, State& state) {
    wire.At(0, state.dwDeviceState);
    for (size_t i = 0; i < Disks; ++i)
        wire.At(4 + 12 * i, state.struDisk[i], ConvertDisk);
    WireMap rest = wire.template Part<600>(4 + 12 * Disks);
    for (size_t i = 0; i < 16; ++i)
        MapOlderChannel(rest.Part<36>(36 * i), state.struChannel[i]);
    rest.Raw(576, MutableBytes(state.byAlarmIn, 16));
    rest.Raw(592, MutableBytes(state.byAlarmOut, 4));
    if constexpr (std::same_as<State, ZAFO_DVR_WORKSTATE>) {
        rest.At(596, state.dwField792);
    } else {
        rest.At(596, state.dwField57744);
        state.byFlag[0] = state.byFlag[1] = kFlagUnknown;
    }
}

void ConvertChannelV30(OnWire<172> wire, ZAFO_DVR_CHANNEL_STATE_V30& channel) {
    MapChannelHead(wire, channel);
    wire.Addresses(12, channel.struClient, Octets::Reversed);
    wire.At(156, channel.dwField876);
    wire.At(160, channel.byField880);
}

void ConvertDvrWorkStateV30(OnWire<11704> wire, ZAFO_DVR_WORKSTATE_V30& state) {
    wire.At(0, state.dwDeviceState);
    wire.At(4, state.struDisk, ConvertDisk);
    wire.At(400, state.struChannel, ConvertChannelV30);
    wire.At(11408, state.byAlarmIn);
    wire.At(11568, state.byAlarmOut);
    wire.At(11664, state.dwField57744);
    wire.Bits(11668, state.byFlag);
}

void ConvertVcaChannel(OnWire<52> wire, ZAFO_VCA_CHANNEL_WORKSTATUS& channel) {
    wire.At(0, channel.byField0);
    wire.Address(4, channel.struAddress, Octets::Network);
    wire.At(28, channel.wField148);
    wire.At(30, channel.wField150);
    wire.At(32, channel.byField152);
}

void ConvertVcaDevWorkState(OnWire<1000> wire, ZAFO_VCA_DEV_WORKSTATUS& state) {
    wire.SizeWord(state);
    wire.At(4, state.byState);
    wire.At(8, state.struChannel, ConvertVcaChannel);
}

template <typename State>
bool ReadOlderWorkState(const Device& device, State* state) {
    DeviceRequest request(device, kCommandWorkState);
    const Converter form = request.Facts().version < kVersionWith16Disks
                               ? Converter(&ConvertDvrWorkState<8, State>)
                               : Converter(&ConvertDvrWorkState<16, State>);
    return request.Read(form, MutableBytesAt(state, sizeof *state), ShortReply::ZeroFilled);
}

}  // namespace

bool GetWorkState(const Device& device, ZAFO_DVR_WORKSTATE* state) {
    return ReadOlderWorkState(device, state);
}

bool GetWorkState(const Device& device, ZAFO_DVR_WORKSTATE_V30* state) {
    DeviceRequest request(device, kCommandWorkStateV30);
    if (request.Facts().version < kDeviceVersion30) return ReadOlderWorkState(device, state);
    return request.Read(ConvertDvrWorkStateV30, state, ShortReply::ZeroFilled);
}

bool GetWorkState(const Device& device, ZAFO_VCA_DEV_WORKSTATUS* state) {
    return DeviceRequest(device, kCommandVcaWorkState)
        .Read(ConvertVcaDevWorkState, state, ShortReply::ZeroFilled);
}

}  // namespace quorvex
