#include "module/config/decoder/SubSystemRecords.h"

namespace quorvex {
namespace {

// The two public forms order their members differently, but begin alike on the wire.
template <typename Board>
void ConvertBoardCore(WireMap wire, Board& board) {
    wire.At(0, board.byField0);
    wire.IPv4(8, board.struAddress.sIPv4, Octets::Reversed);
    wire.At(32, board.wPort);
    wire.IPv4(40, board.struSecondAddress.sIPv4, Octets::Reversed);
    wire.IPv4(64, board.struThirdAddress.sIPv4, Octets::Reversed);
    wire.At(88, board.byField448);
    wire.At(120, board.byField480);
    wire.At(136, board.byField496);
    wire.At(200, board.byField560);
    wire.At(264, board.byField624);
}

void ConvertBoard(OnWire<312> wire, ZAFO_DVR_SUBSYSTEM_INFO& board) {
    ConvertBoardCore(wire, board);
    wire.At(34, board.byField154);
}

void ConvertBoardV40(OnWire<372> wire, ZAFO_DVR_SUBSYSTEM_INFO_V40& board) {
    ConvertBoardCore(wire, board);
    wire.At(34, board.byField442);
    for (size_t i = 0; i < std::size(board.byField672); ++i)
        wire.ZeroMeans(312 + i, board.byField672[i], 255);
    wire.At(316, board.byField676);
}

void ConvertBoardToV40(FormMap& form, ZAFO_DVR_SUBSYSTEM_INFO& older, ZAFO_DVR_SUBSYSTEM_INFO_V40& newer) {
    form.Pair(older.byField0, newer.byField0);
    form.Pair(older.struAddress, newer.struAddress);
    form.Pair(older.wPort, newer.wPort);
    form.Pair(older.byField154, newer.byField442);
    form.Pair(older.struSecondAddress, newer.struSecondAddress);
    form.Pair(older.struThirdAddress, newer.struThirdAddress);
    form.Pair(older.byField448, newer.byField448);
    form.Pair(older.byField480, newer.byField480);
    form.Pair(older.byField496, newer.byField496);
    form.Pair(older.byField560, newer.byField560);
    form.Pair(older.byField624, newer.byField624);
}

}  // namespace

void ConvertSubSystemInfo(OnWire<24972> wire, ZAFO_DVR_SUBSYSTEM_TABLE& table) {
    wire.SizeWord(table, kCheckedOnGet);
    wire.At(4, table.struSubSystems, ConvertBoard);
    wire.At(24964, table.byField53764);
}

void ConvertSubSystemInfoV40(OnWire<44652> wire, ZAFO_DVR_SUBSYSTEM_TABLE_V40& table) {
    wire.SizeWord(table, kCheckedOnGet);
    wire.At(4, table.struSubSystems, ConvertBoardV40);
    wire.At(44644, table.byField87844);
}

void ConvertSubSystemInfoToV40(FormMap& form, ZAFO_DVR_SUBSYSTEM_TABLE& older,
                               ZAFO_DVR_SUBSYSTEM_TABLE_V40& newer) {
    form.SizeWords(older, newer, false);
    form.Pair(older.struSubSystems, newer.struSubSystems, ConvertBoardToV40);
    if (form.ToNewer()) form.Pair(older.byField53764, newer.byField87844);
}

void ConvertUnitedMatrixInfo(OnWire<44> wire, ZAFO_DVR_UNITED_MATRIX_MEMBER& member) {
    wire.Address(12, member.struAddress, Octets::Reversed);
    if (wire.IsSet()) return;
    wire.At(0, member.byField0);
    wire.At(8, member.dwField8);
    wire.At(36, member.wField156);
    wire.At(38, member.byField158);
}

void ConvertEncodeJoint(OnWire<56> wire, ZAFO_DVR_ENCODE_JOINT& joint) {
    wire.SizeWord(joint, kCheckedOnGet);
    wire.At(4, joint.byField4);
    wire.At(5, joint.byField5);
    wire.Address(8, joint.struAddress, Octets::Network);
    wire.At(32, joint.wFirstPort);
    wire.At(34, joint.wSecondPort);
}

}  // namespace quorvex
