#include "module/inquest/InquestRecords.h"

#include <iterator>

namespace quorvex {
namespace {

void ConvertCDWEntry(OnWire<24> wire, ZAFO_DVR_INQUEST_CDW_ENTRY& entry) {
    wire.At(0, entry.dwField0);
    wire.At(20, entry.byField20);
}

void ConvertPIPEntry(OnWire<8> wire, ZAFO_DVR_INQUEST_PIP_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(4, entry.wField4);
    wire.At(6, entry.wField6);
}

void ConvertPIPEntryV40(OnWire<44> wire, ZAFO_DVR_INQUEST_PIP_ENTRY_V40& entry) {
    wire.At(0, entry.byField0);
    wire.At(4, entry.wField4);
    wire.At(6, entry.wField6);
    wire.At(8, entry.wField8);
    wire.At(10, entry.wField10);
}

void PairPIPEntries(FormMap& form, ZAFO_DVR_INQUEST_PIP_ENTRY& older, ZAFO_DVR_INQUEST_PIP_ENTRY_V40& newer) {
    form.Pair(older.byField0, newer.byField0);
    form.Pair(older.wField4, newer.wField4);
    form.Pair(older.wField6, newer.wField6);
}

void ConvertSystemBlock(OnWire<48> wire, ZAFO_DVR_INQUEST_SYSTEM_BLOCK& block) {
    wire.At(0, block.byField0);
    wire.At(33, block.byField33);
    if (block.byField33 <= 1) wire.At(32, block.byField32);
    wire.At(34, block.byField34);
    wire.At(35, block.byField35);
    wire.At(36, block.byField36);
}

}  // namespace

void ConvertInquestRoom(OnWire<24> wire, ZAFO_DVR_INQUEST_ROOM& room) {
    wire.At(0, room.byRoomIndex);
}

void ConvertCDRWScheme(OnWire<368> wire, ZAFO_DVR_INQUEST_CDRW_SCHEME& scheme) {
    wire.SizeWord(scheme, kUncheckedHead);
    wire.At(4, scheme.dwField4);
    wire.At(8, scheme.dwField8);
    wire.At(264, scheme.dwField264);
    wire.At(292, scheme.dwField292);
    wire.At(296, scheme.dwField296);
    wire.At(300, scheme.dwField300);
    wire.At(304, scheme.byField304);
}

void ConvertInquestFileEntry(OnWire<40> wire, ZAFO_DVR_INQUEST_FILE& file) {
    wire.Raw(0, file.sFileName);
    wire.At(36, file.dwFileLength);
}

void ConvertInquestFileList(OnWire<812> wire, ZAFO_DVR_INQUEST_FILE_LIST& list) {
    wire.At(0, list.dwFileCount);
    if (list.dwFileCount == 0) wire.Refuse();
    wire.At(4, list.struFile, ConvertInquestFileEntry);
    wire.At(804, list.dwField804);
    wire.At(808, list.dwField808);
}

void ConvertCDWState(OnWire<124> wire, ZAFO_DVR_INQUEST_CDW_STATE& state) {
    wire.At(0, state.dwField0);
    wire.At(4, state.struEntry, ConvertCDWEntry);
    wire.At(100, state.wField100);
    wire.At(102, state.byField102);
}

void ConvertPIPStatus(OnWire<28> wire, ZAFO_DVR_INQUEST_PIP_STATUS& status) {
    wire.At(0, status.byField0);
    wire.At(4, status.struEntry, ConvertPIPEntry);
}

void ConvertPIPStatusV40(OnWire<744> wire, ZAFO_DVR_INQUEST_PIP_STATUS_V40& status) {
    // The source's head is checked, and the target's stays zero.
    if (wire.IsGet()) {
        wire.WireLengthHead();
    } else {
        wire.ClientSize(status);
    }
    wire.At(4, status.byField4);
    wire.At(7, status.byField7);
    wire.At(40, status.struEntry, ConvertPIPEntryV40);
}

void ConvertPIPStatusV30V40(FormMap& form, ZAFO_DVR_INQUEST_PIP_STATUS& older,
                            ZAFO_DVR_INQUEST_PIP_STATUS_V40& newer) {
    if (form.ToOlder() && newer.dwSize != sizeof newer) form.Refuse(ZAFO_ERR_PARAMETER);
    if (form.ToNewer()) newer.byField7 = static_cast<uint8_t>(std::size(older.struEntry));
    form.Pair(older.byField0, newer.byField4);
    form.Pair(older.struEntry, newer.struEntry, PairPIPEntries);
}

void ConvertInquestSecretKey(OnWire<80> wire, ZAFO_DVR_INQUEST_SECRET_KEY& key) {
    wire.At(0, key.byKey);
}

void ConvertInquestSystemInfo(OnWire<320> wire, ZAFO_DVR_INQUEST_SYSTEM_INFO& info) {
    wire.At(0, info.dwField0);
    wire.At(4, info.dwField4);
    wire.At(8, info.dwField8);
    wire.At(12, info.wField12);
    wire.At(14, info.wField14);
    wire.At(44, info.wField44);
    wire.At(46, info.wField46);
    wire.At(76, info.dwField76);
    wire.At(200, info.struBlock, ConvertSystemBlock);
}

void ConvertInquestMessage(OnWire<90> wire, ZAFO_DVR_INQUEST_MESSAGE& message) {
    wire.Raw(0, message.sMessage);
}

void ConvertInquestVersion(OnWire<64> wire, ZAFO_DVR_INQUEST_DEVICE_VERSION& version) {
    wire.At(0, version.byVersion);
}

}  // namespace quorvex
