#include "module/config/common/CommonFields.h"

namespace quorvex {
namespace {

constexpr int kModeOff = 1;
constexpr int kModeOn = 3;
constexpr int kModeFlag = 0x80;

constexpr int kClientSpecialType = 6;
constexpr int kDeviceSpecialType = 9;

void MapMode(WireMap wire, size_t offset, uint8_t& mode, int flagBit) {
    wire.Translate<uint8_t>(
        offset, mode, [=](int value) { return (value & flagBit) | ((value & ~flagBit) == kModeOff ? 0 : 1); },
        [=](int value) { return (value & flagBit) | ((value & ~flagBit) == 0 ? kModeOff : kModeOn); });
}

void MapStreamInfo(WireMap wire, ZAFO_DVR_STREAM_INFO& stream, const HeadRule& rule) {
    wire.SizeWord(stream, rule);
    wire.At(4, stream.sStreamID);
    wire.At(36, stream.dwChannel);
}

}  // namespace

void MapModeByte(WireMap wire, size_t offset, uint8_t& mode) {
    MapMode(wire, offset, mode, 0);
}

void MapModeByteWithFlag(WireMap wire, size_t offset, uint8_t& mode) {
    MapMode(wire, offset, mode, kModeFlag);
}

void MapRecordType(WireMap wire, size_t offset, uint8_t& type) {
    wire.Translate<uint8_t>(
        offset, type, [](int value) { return value == kDeviceSpecialType ? kClientSpecialType : value; },
        [](int value) { return value == kClientSpecialType ? kDeviceSpecialType : value; });
}

void ConvertStreamInfo(OnWire<72> wire, ZAFO_DVR_STREAM_INFO& stream) {
    MapStreamInfo(wire, stream, kUncheckedHead);
}

void ConvertStreamInfoHostToNet(OnWire<72> wire, ZAFO_DVR_STREAM_INFO& stream) {
    MapStreamInfo(wire, stream, {.logAs = "ConvertStreamInfoHostToNet"});
}

}  // namespace quorvex
