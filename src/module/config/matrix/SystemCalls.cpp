/*
 * Reads and writes the subsystem tables, reads the join information and lists trunks. The newer
 * calls check the device's version first and, on an older device, use the older command and
 * convert between the two forms, so a caller can use the newer struct with either. Older forms are
 * held in heap records during the conversion. Trunks are read through ListReply, or only measured
 * when the caller gives no buffer.
 */
#include "module/config/matrix/SystemCalls.h"

#include "base/error/LastError.h"
#include "base/protocol/Versions.h"
#include "base/usercontrol/UserCtrl.h"
#include "module/config/decoder/SubSystemRecords.h"
#include "module/config/matrix/ItemLists.h"
#include "module/config/matrix/MatrixRequests.h"
#include "module/config/matrix/SystemRecords.h"

namespace quorvex {
namespace {

constexpr DeviceCommand kGetSubSystems{0x40550, Pace::Slower};
constexpr DeviceCommand kSetSubSystems{0x40551, Pace::Slower};
constexpr uint32_t kGetSubSystemsV40 = 0x111320;
constexpr uint32_t kSetSubSystemsV40 = 0x111321;
constexpr uint32_t kGetJoinInfo = 0x4055E;
constexpr uint32_t kGetJoinInfoV40 = 0x111323;
constexpr uint32_t kGetJoinInfoV41 = 0x11190B;
// The count isn't at the start of this reply but at kRangeCountAt, and the items follow it. The
// reply may take up to 512 KiB.
constexpr ListCommand kTrunkRange{.code = 0x11190C,
                                  .timeoutMs = 30000,
                                  .replyLimit = 524288,
                                  .countAt = kRangeCountAt,
                                  .logAs = "GetTrunkListInfo"};

// Shared by both writers, so the older table has one place where it is sent.
bool SendSubSystems(const Device& device, const ZAFO_DVR_SUBSYSTEM_TABLE& table) {
    return DeviceRequest(device, kSetSubSystems, kWait30s).Record(ConvertSubSystemInfo, &table).Send();
}

// Only the first four slots of the newer entry are filled, because the older one has no more.
// CopyBytes goes from older to newer only, so this converter suits ToNewerForm and not the way
// back.
void ConvertJoinEntryToV41(FormMap& form, ZAFO_DVR_JOIN_ENTRY_V40& older, ZAFO_DVR_JOIN_ENTRY_V41& newer) {
    constexpr size_t kOlderSlots = 4;
    constexpr size_t kOlderSlotSize = sizeof older.byField4 / kOlderSlots;
    form.Pair(older.byField0, newer.byField0);
    for (size_t i = 0; i < kOlderSlots; ++i) {
        // Takes the first 4 bytes of each equal share. If the array has 32 bytes, a share is 8 and
        // the copies start at 0, 8, 16 and 24.
        CopyBytes(newer.struSlots[i].byField0, Bytes(older.byField4).subspan(kOlderSlotSize * i, 4));
        // The older entry has one value for all slots, so it is repeated in each.
        form.Pair(older.byField38, newer.struSlots[i].byField4);
    }
    form.Pair(older.byField36, newer.byField644);
    form.Pair(older.bySubSystem, newer.bySubSystem);
    form.Pair(older.byField39, newer.byField646);
    form.Pair(older.byField40, newer.byField647);
}

void ConvertJoinToV41(FormMap& form, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40& older,
                      ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.struEntries, newer.struEntries, ConvertJoinEntryToV41);
}

}  // namespace

bool ReadSubSystems(const Device& device, ZAFO_DVR_SUBSYSTEM_TABLE* table) {
    return DeviceRequest(device, kGetSubSystems, kWait30s).Read(ConvertSubSystemInfo, table);
}

bool WriteSubSystems(const Device& device, const ZAFO_DVR_SUBSYSTEM_TABLE& table) {
    // A copy, because two bytes of each board are cleared before sending and the caller's table is
    // const.
    const auto sent = HeapRecord<ZAFO_DVR_SUBSYSTEM_TABLE>(BytesOf(table));
    for (ZAFO_DVR_SUBSYSTEM_INFO& board : sent->struSubSystems) {
        // Only this call clears the bytes; the older path of WriteSubSystemsV40 goes straight to
        // SendSubSystems.
        board.byField0[0] = board.byField0[1] = 0;
    }
    return SendSubSystems(device, *sent);
}

bool ReadSubSystemsV40(const Device& device, ZAFO_DVR_SUBSYSTEM_TABLE_V40& table) {
    DeviceRequest request(device, kGetSubSystemsV40, kWait30s);
    // On an older device this request is used only for its facts, and ReadSubSystems sends one of
    // its own.
    if (request.Facts().version >= kDeviceVersion40) return request.Read(ConvertSubSystemInfoV40, &table);
    const auto older = HeapRecord<ZAFO_DVR_SUBSYSTEM_TABLE>();
    // The conversion runs only after a successful read, so a failed one leaves the caller's table
    // unconverted.
    return ReadSubSystems(device, older.get()) && ToNewerForm(ConvertSubSystemInfoToV40, *older, table);
}

bool WriteSubSystemsV40(const Device& device, const ZAFO_DVR_SUBSYSTEM_TABLE_V40& table) {
    DeviceRequest request(device, kSetSubSystemsV40, kWait60s);
    if (request.Facts().version >= kDeviceVersion40)
        return request.Record(ConvertSubSystemInfoV40, &table).Send();
    const auto older = HeapRecord<ZAFO_DVR_SUBSYSTEM_TABLE>();
    // If the newer table can't be expressed in the older form, nothing is sent.
    return ToOlderForm(ConvertSubSystemInfoToV40, table, *older) && SendSubSystems(device, *older);
}

bool ReadJoinInfo(const Device& device, ZAFO_DVR_MATRIX_SUB_DEC_JOIN& join) {
    return DeviceRequest(device, kGetJoinInfo).Read(ConvertJoinInfo, &join);
}

bool ReadJoinInfoV40(const Device& device, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40& join) {
    DeviceRequest request(device, kGetJoinInfoV40);
    if (request.Facts().version >= kDeviceVersion40) return request.Read(ConvertJoinInfoV40, &join);
    // No heap record is needed here: this converter fills the V40 struct straight from the plain
    // reply.
    return DeviceRequest(device, kGetJoinInfo).Read(ConvertPlainJoinToV40, &join);
}

bool ReadJoinInfoV41(const Device& device, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41& join) {
    DeviceRequest request(device, kGetJoinInfoV41);
    if (request.Facts().version >= kDeviceVersion41) return request.Read(ConvertJoinInfoV41, &join);
    const auto older = HeapRecord<ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40>();
    // The fallbacks chain. A device below version 41 is asked through ReadJoinInfoV40, which for
    // one below version 40 uses the plain command, so the data may pass through two conversions.
    return ReadJoinInfoV40(device, *older) && ToNewerForm(ConvertJoinToV41, *older, join);
}

bool ReadTrunkRange(const Device& device, Bytes range, ZAFO_DVR_MATRIX_LIST& list, uint32_t& length) {
    // Rejects a buffer without a size and a size without a buffer, so below a null pItems means
    // that only the length is wanted.
    if (!CheckBothOrNeither(list.pItems, list.dwItemsSize)) return Failure();
    // The length is written after a failure too, so that a caller whose room was too small learns it.
    if (!list.pItems) {
        // No buffer is attached, so just the reply's length is kept. The list's size word and
        // count aren't written in this case.
        RECV_BUF reply{.timeoutMs = kWait30s.timeoutMs};
        const bool answered = SendCommandUseHeartLink(device, kTrunkRange.code, range, reply);
        length = static_cast<uint32_t>(reply.length);
        return answered;
    }
    const auto reply = ListReply::Ask(device, kTrunkRange, range, &length);
    // Fill sets the count before it checks the room, so after ZAFO_ERR_BUFFER_TOO_SMALL the caller
    // has both the length and the count.
    return reply && reply->Fill(ConvertTrunkListItem, list);
}

}  // namespace quorvex
