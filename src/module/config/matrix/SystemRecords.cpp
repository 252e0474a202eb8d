#include "module/config/matrix/SystemRecords.h"

#include "module/config/common/SkippedRecords.h"
#include "module/config/decoder/SourceRecords.h"
#include "module/config/decoder/SubSystemRecords.h"

namespace quorvex {

void ConvertUnitedMatrixEntry(OnWire<332> wire, ZAFO_DVR_UNITED_MATRIX_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.IPv4(12, entry.struAddress.sIPv4, Octets::Reversed);
    wire.At(36, entry.wPort);
    wire.At(38, entry.byField158);
    wire.IPv4(44, entry.struSecondAddress.sIPv4, Octets::Reversed);
    wire.IPv4(68, entry.struThirdAddress.sIPv4, Octets::Reversed);
    wire.At(92, entry.byField452);
    wire.At(124, entry.byField484);
    wire.At(140, entry.byField500);
    wire.At(204, entry.byField564);
    wire.At(268, entry.byField628);
    wire.At(316, entry.byField676);
}

void ConvertUnitedMatrixTable(OnWire<2692> wire, ZAFO_DVR_MATRIX_UNITED_MATRIX_INFO& table) {
    wire.SizeWord(table, kCheckedOnGet);
    wire.At(4, table.struMatrices, ConvertUnitedMatrixEntry);
    wire.At(2660, table.byField5540);
}

void ConvertUnitedMatrixMembers(OnWire<608> wire, ZAFO_DVR_UNITED_MATRIX_MEMBERS& members) {
    wire.SizeWord(members, kCheckedOnGet);
    wire.At(4, members.struField4, ConvertUnitedMatrixInfo);
    wire.At(48, members.struField168, ConvertUnitedMatrixInfo);
    wire.At(224, members.struField824, ConvertUnitedMatrixInfo);
    wire.At(576, members.byField2136);
}

void ConvertGateway(OnWire<40> wire, ZAFO_DVR_MATRIX_GATEWAY& gateway) {
    wire.At(0, gateway.wField0);
    wire.At(2, gateway.wField2);
    wire.At(4, gateway.byField4);
    wire.At(8, gateway.byField8);
}

void ConvertGatewayInfo(OnWire<40996> wire, ZAFO_DVR_MATRIX_GATEWAY_INFO& table) {
    wire.SizeWord(table, kCheckedOnGet);
    wire.At(4, table.struGateways, ConvertGateway);
    wire.At(40964, table.byField40964);
}

void ConvertJoinInfo(OnWire<3532> wire, ZAFO_DVR_MATRIX_SUB_DEC_JOIN& join) {
    wire.SizeWord(join, kCheckedOnGet);
    wire.At(3524, join.byField3524);
    wire.Raw(4, join.struEntries);
}

void ConvertJoinInfoV40(OnWire<12532> wire, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40& join) {
    wire.SizeWord(join, kCheckedOnGet);
    wire.At(12484, join.byField12484);
    wire.Raw(4, join.struEntries);
}

void ConvertJoinInfoV41(OnWire<85492> wire, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41& join) {
    wire.SizeWord(join, kCheckedOnGet);
    wire.At(85444, join.byField85444);
    wire.Raw(4, join.struEntries);
}

void ConvertPlainJoinToV40(OnWire<3532> wire, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40& join) {
    constexpr size_t kOlderEntries = 80;
    constexpr size_t kOlderEntrySize = sizeof(ZAFO_DVR_JOIN_ENTRY);
    constexpr uint8_t kNotJoined = 255;
    wire.GetOnly();
    wire.SizeWord(join);
    for (size_t i = 0; i < kOlderEntries; ++i) {
        ZAFO_DVR_JOIN_ENTRY_V40& entry = join.struEntries[i];
        wire.Raw(4 + kOlderEntrySize * i, MutableBytesOf(entry).first(kOlderEntrySize));
        entry.bySubSystem = entry.byField0[0] != 0 ? static_cast<uint8_t>(i) : kNotJoined;
    }
}

void ConvertCameraListItem(OnWire<292> wire, ZAFO_DVR_CAMERA_LIST_ITEM& camera) {
    wire.At(0, camera.dwField0);
    wire.At(4, camera.dwField4);
    wire.At(8, camera.byField8);
    MapOrSkip(wire, 40, camera.struDecode, ConvertCameraListInfo);
}

void ConvertMonitorListItem(OnWire<124> wire, ZAFO_DVR_MONITOR_LIST_ITEM& monitor) {
    wire.At(0, monitor.dwField0);
    wire.At(4, monitor.dwField4);
    wire.At(8, monitor.byField8);
    wire.Address(40, monitor.struAddress, Octets::Reversed);
    wire.At(64, monitor.wPort);
    wire.At(66, monitor.byField186);
}

void ConvertTrunkListItem(OnWire<300> wire, ZAFO_DVR_TRUNK_LIST_ITEM& trunk) {
    wire.At(0, trunk.dwField0);
    wire.At(4, trunk.dwField4);
    wire.At(8, trunk.byField8);
}

}  // namespace quorvex
