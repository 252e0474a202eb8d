#include "module/config/atm/AtmRecords.h"

#include <algorithm>

namespace quorvex {
namespace {

void ConvertAtmSegmentHead(OnWire<24> wire, ZAFO_DVR_ATM_SEGMENT_HEAD& head) {
    wire.At(0, head.byField0);
    wire.At(4, head.dwField4);
    wire.At(8, head.byField8);
    wire.At(20, head.byField20);
}

void ConvertAtmSegmentTail(OnWire<12> wire, ZAFO_DVR_ATM_SEGMENT_TAIL& tail) {
    wire.At(0, tail.byField0);
    wire.At(4, tail.dwField4);
    wire.At(8, tail.dwField8);
}

void ConvertAtmSegment1(OnWire<40> wire, ZAFO_DVR_ATM_SEGMENT1& segment) {
    wire.At(0, segment.byField0);
    wire.At(1, segment.byField1);
    wire.At(4, segment.byField4);
    wire.At(16, segment.byField16);
}

void ConvertAtmSegment2(OnWire<32> wire, ZAFO_DVR_ATM_SEGMENT2& segment) {
    wire.At(0, segment.byField0);
    wire.At(1, segment.byField1);
    wire.At(2, segment.byField2);
    wire.At(4, segment.sStartCode);
    wire.At(16, segment.byField16);
}

void ConvertAtmSegment3(OnWire<120> wire, ZAFO_DVR_ATM_SEGMENT3& segment) {
    wire.At(0, segment.struHead, ConvertAtmSegmentHead);
    wire.At(32, segment.byField32);
    wire.At(36, segment.dwField36);
    wire.At(40, segment.dwField40);
    wire.At(44, segment.dwField44);
    wire.At(48, segment.byField48);
    wire.At(52, segment.byField52);
    wire.At(64, segment.dwField64);
    wire.At(68, segment.dwField68);
    wire.At(80, segment.struTail, ConvertAtmSegmentTail);
    wire.At(100, segment.byField100);
}

void ConvertAtmSegment4(OnWire<84> wire, ZAFO_DVR_ATM_SEGMENT4& segment) {
    wire.At(0, segment.struHead, ConvertAtmSegmentHead);
    wire.At(32, segment.struTail, ConvertAtmSegmentTail);
    wire.At(52, segment.sField52);
    wire.At(64, segment.byField64);
    wire.At(76, segment.byField76);
}

void ConvertAtmSegment5(OnWire<24> wire, ZAFO_DVR_ATM_SEGMENT5& segment) {
    wire.Bits(0, segment.byFlag);
    wire.At(8, segment.dwField64);
    wire.At(12, segment.byField68);
}

void ConvertAtmSegment6(OnWire<120> wire, ZAFO_DVR_ATM_SEGMENT6& segment) {
    wire.At(0, segment.struHead, ConvertAtmSegmentHead);
    wire.At(32, segment.byField32);
    wire.At(56, segment.byField56);
    wire.At(92, segment.struTail, ConvertAtmSegmentTail);
    if (wire.IsGet()) wire.At(64, segment.byField64);
}

void ConvertAtmSegment7(OnWire<252> wire, ZAFO_DVR_ATM_SEGMENT7& segment) {
    wire.At(0, segment.struHead, ConvertAtmSegmentHead);
    wire.At(32, segment.byField32);
    wire.At(56, segment.byField56);
    wire.At(60, segment.byField60);
    wire.At(68, segment.byField68);
    wire.At(72, segment.byField72);
    wire.At(92, segment.struTail, ConvertAtmSegmentTail);
}

// The two sides number the first two kinds of input the other way round.
int OtherInputType(int type) {
    if (type == 1) return 2;
    return type == 2 ? 1 : type;
}

void ConvertAtmProtocolEntry(OnWire<36> wire, ZAFO_DVR_ATM_PROTOCOL& protocol) {
    wire.At(0, protocol.dwID);
    wire.At(4, protocol.sName);
}

}  // namespace

void ConvertFrameFormatOld(OnWire<180> wire, FRAME_FORMAT_RECORD& format) {
    wire.SizeWord(format);
    wire.At(12, format.dwField20);
    wire.At(4, format.dwField24);
    wire.At(16, format.dwField28);
    wire.At(20, format.dwStartCodeLength);
    wire.At(24, format.sStartCode);
    wire.At(36, format.dwField48);
    wire.At(40, format.dwField52);
    wire.At(44, format.dwField56);
    wire.At(48, format.dwField60);
    wire.At(52, format.dwField64);
    wire.At(56, format.dwField68);
    wire.At(60, format.sText);
    wire.At(120, format.byField132);
    wire.IPv4(8, format.sMachineAddress, Octets::Network);
}

void ConvertFrameFormatV30(OnWire<228> wire, FRAME_FORMAT_RECORD_V30& format) {
    wire.SizeWord(format);
    wire.Address(4, format.struMachineAddress, Octets::Reversed);
    wire.At(28, format.dwField148);
    wire.At(32, format.dwField152);
    wire.At(36, format.dwField156);
    wire.At(40, format.dwStartCodeLength);
    wire.At(44, format.sStartCode);
    wire.At(56, format.dwField176);
    wire.At(60, format.dwField180);
    wire.At(64, format.dwField184);
    wire.At(68, format.dwField188);
    wire.At(72, format.dwField192);
    wire.At(76, format.dwField196);
    wire.At(80, format.sText);
    wire.At(140, format.byField260);
    wire.At(200, format.wField320);
    wire.At(202, format.wField322);
}

void ConvertAtmFrameFormatV30(OnWire<1908> wire, ATM_FRAME_FORMAT_V30& format) {
    wire.SizeWord(format, kUncheckedHead);
    wire.At(4, format.byEnabled);
    wire.At(8, format.byField8);
    wire.Address(40, format.struMachineAddress, Octets::Reversed);
    wire.At(64, format.wPort);
    wire.At(68, format.dwField188);
    wire.At(72, format.struField192, ConvertAtmSegment1);
    wire.At(112, format.struField232, ConvertAtmSegment2);
    wire.At(144, format.struField264, ConvertAtmSegment3);
    wire.At(264, format.struField384, ConvertAtmSegment4);
    wire.At(1272, format.struField1392, ConvertAtmSegment3);
    wire.At(1392, format.struField1512, ConvertAtmSegment3);
    wire.At(1512, format.struField1632, ConvertAtmSegment5);
    wire.At(1536, format.struField1712, ConvertAtmSegment6);
    wire.At(1656, format.struField1832, ConvertAtmSegment7);
    wire.Translate<uint8_t>(5, format.byInputType, OtherInputType, OtherInputType);
}

void ConvertAtmProtocolList(OnWire<36920> wire, ATM_PROTOCOL_LIST& list) {
    wire.SizeWord(list, kUncheckedHead);
    wire.At(36868, list.struField36884, ConvertAtmProtocolEntry);
    for (size_t i = 0; i < std::size(list.struGroup); ++i) {
        ZAFO_DVR_ATM_PROTOCOL_GROUP& group = list.struGroup[i];
        wire.At(4 + 9216 * i, group.struProtocol, ConvertAtmProtocolEntry);
        wire.As<uint32_t>(36904 + 4 * i, group.dwCount);
        group.dwCount = std::min<uint32_t>(group.dwCount, std::extent_v<decltype(group.struProtocol)>);
    }
}

void ConvertAtmPort(OnWire<4> wire, uint16_t& port) {
    wire.At(0, port);
}

}  // namespace quorvex
