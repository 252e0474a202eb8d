#include "module/ability/query/DecoderAbilityRecords.h"

#include <cstddef>

namespace quorvex {
namespace {

using Platform = ZAFO_DVR_VIDEO_PLATFORM_ABILITY;

constexpr size_t kOlderSlotCount = 80;
constexpr uint8_t kEmptySlot = 255;

// A board's details come as they are, but for the 16-bit numbers that its type puts among them.
void ConvertDetails(OnWire<200> wire, ZAFO_DVR_SUBSYSTEM_ABILITY& board) {
    const MutableBytes raw = board.uDetails.byRaw;
    size_t mapped = 0;
    switch (board.byType) {
    case ZAFO_SUBSYSTEM_OUTPUT:
    case ZAFO_SUBSYSTEM_INPUT:
        wire.At(0, board.uDetails.struTrunk.wBandwidth);
        mapped = 2;
        break;
    case ZAFO_SUBSYSTEM_ALARM_HOST:
        wire.At(0, board.uDetails.struAlarmHost.wAlarmInCount);
        wire.At(2, board.uDetails.struAlarmHost.wAlarmOutCount);
        mapped = 4;
        break;
    case ZAFO_SUBSYSTEM_CASCADE:
        wire.Raw(0, raw.first(4));
        wire.At(4, board.uDetails.struCascade.wFiberBandwidths);
        mapped = 36;
        break;
    default: break;
    }
    wire.Raw(mapped, raw.subspan(mapped));
}

void ConvertSubSystem(OnWire<208> wire, ZAFO_DVR_SUBSYSTEM_ABILITY& board) {
    wire.At(0, board.byType);
    wire.At(1, board.byChannelCount);
    wire.At(2, board.byFirstChannel);
    wire.At(3, board.bySlotNumber);
    wire.At(4, board.byField4);
    wire.At(8, board, ConvertDetails);
}

// The older record knows no cascade board, so it leaves one's bytes as they came.
void ConvertOlderSubSystem(OnWire<208> wire, ZAFO_DVR_SUBSYSTEM_ABILITY& board) {
    wire.Raw(0, MutableBytesOf(board).first(offsetof(ZAFO_DVR_SUBSYSTEM_ABILITY, uDetails)));
    if (board.byType == ZAFO_SUBSYSTEM_CASCADE) return wire.At(8, board.uDetails.byRaw);
    wire.At(8, board, ConvertDetails);
}

// The single bytes between the size word and the slots.
void ConvertPlatformHead(WireMap wire, Platform& platform) {
    wire.GetOnly();
    platform.dwSize = sizeof platform;
    wire.Raw(4, MutableBytesOf(platform).first(offsetof(Platform, struSubSystems)).subspan(4));
}

void ConvertSerialPorts(OnWire<3> wire, Platform& platform) {
    wire.At(0, platform.byRs485PortCount);
    wire.At(1, platform.byRs232PortCount);
    wire.At(2, platform.byFirstSerialPort);
}

void ConvertOutputGroup(OnWire<132> wire, ZAFO_DVR_OUTPUT_GROUP& group) {
    wire.At(0, group.byCount);
    wire.At(1, group.byFirstNumber);
    wire.At(2, group.byField2);
    wire.At(4, group.dwResolutions);
}

}  // namespace

void ConvertDecoderAbility210(OnWire<17304> wire, ZAFO_DVR_DECODER_ABILITY210& platform) {
    wire.GetOnly();
    platform.dwSize = sizeof platform;
    wire.At(4, platform.byField4);
    wire.At(24, platform.struSubSystems, ConvertOlderSubSystem);
    wire.At(16664, platform.byRs485PortCount);
    wire.At(16665, platform.byRs232PortCount);
    wire.At(16666, platform.byFirstSerialPort);
    wire.At(16667, platform.byField16667);
}

void ConvertDecoderAbility230(OnWire<25144> wire, Platform& platform) {
    ConvertPlatformHead(wire, platform);
    wire.At(24, platform.struSubSystems, ConvertSubSystem);
    for (ZAFO_DVR_SUBSYSTEM_ABILITY& board : platform.struSubSystems) {
        // The device means the opposite by it.
        uint8_t& flag = board.uDetails.struType1.byFlag7;
        if (board.byType == ZAFO_SUBSYSTEM_TYPE_1) flag = !flag;
    }
    wire.At(24984, platform, ConvertSerialPorts);
    wire.At(24987, platform.byBigScreenMode);
    wire.At(24988, platform.byField24988);
    wire.At(24989, platform.byBaseMapCount);
    wire.At(24990, platform.wField24990);
    wire.At(24992, platform.wField24992);
    wire.At(24994, platform.byField24994);
    // The last word arrives twice: as it stands, and in host order further on.
    wire.At(25142, platform.byField25142);
    wire.At(25142, platform.wField25622);
}

void ConvertDecoderAbility230Old(OnWire<16667> wire, Platform& platform) {
    ConvertPlatformHead(wire, platform);
    for (size_t i = 0; i < kOlderSlotCount; ++i) {
        ZAFO_DVR_SUBSYSTEM_ABILITY& board = platform.struSubSystems[i];
        wire.At(24 + 208 * i, board, ConvertSubSystem);
        board.bySlotNumber = board.byType == ZAFO_SUBSYSTEM_NONE ? kEmptySlot : static_cast<uint8_t>(i);
    }
    wire.At(16664, platform, ConvertSerialPorts);
}

void ConvertDecoderAbility260(OnWire<1184> wire, ZAFO_DVR_DECODER_ABILITY& decoder) {
    wire.GetOnly();
    wire.SizeWord(decoder);
    wire.At(4, decoder.byDspCount);
    wire.At(5, decoder.byDecodeChannelCount);
    wire.At(6, decoder.byFirstDecodeChannel);
    wire.At(7, decoder.byField7);
    wire.At(12, decoder.struVga, ConvertOutputGroup);
    wire.At(144, decoder.struBnc, ConvertOutputGroup);
    wire.At(276, decoder.struHdmi, ConvertOutputGroup);
    wire.At(408, decoder.struDvi, ConvertOutputGroup);
    wire.Raw(540, decoder.struWindowModes);
    wire.At(1052, decoder.byField1052);
    wire.At(1064, decoder.bySupportsAutoReboot);
    wire.At(1065, decoder.byField1065);
}

}  // namespace quorvex
