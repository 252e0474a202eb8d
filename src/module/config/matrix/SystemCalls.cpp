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
constexpr ListCommand kTrunkRange{.code = 0x11190C,
                                  .timeoutMs = 30000,
                                  .replyLimit = 524288,
                                  .countAt = kRangeCountAt,
                                  .logAs = "GetTrunkListInfo"};

bool SendSubSystems(int32_t userId, const ZAFO_DVR_SUBSYSTEM_TABLE& table) {
    return DeviceRequest(userId, kSetSubSystems, kWait30s).Record(ConvertSubSystemInfo, &table).Send();
}

void ConvertJoinEntryToV41(FormMap& form, ZAFO_DVR_JOIN_ENTRY_V40& older, ZAFO_DVR_JOIN_ENTRY_V41& newer) {
    constexpr size_t kOlderSlots = 4;
    constexpr size_t kOlderSlotSize = sizeof older.byField4 / kOlderSlots;
    form.Pair(older.byField0, newer.byField0);
    for (size_t i = 0; i < kOlderSlots; ++i) {
        CopyBytes(newer.struSlots[i].byField0, Bytes(older.byField4).subspan(kOlderSlotSize * i, 4));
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

bool ReadSubSystems(int32_t userId, ZAFO_DVR_SUBSYSTEM_TABLE* table) {
    return DeviceRequest(userId, kGetSubSystems, kWait30s).Read(ConvertSubSystemInfo, table);
}

bool WriteSubSystems(int32_t userId, const ZAFO_DVR_SUBSYSTEM_TABLE& table) {
    const auto sent = HeapRecord<ZAFO_DVR_SUBSYSTEM_TABLE>(BytesOf(table));
    for (ZAFO_DVR_SUBSYSTEM_INFO& board : sent->struSubSystems) {
        board.byField0[0] = board.byField0[1] = 0;
    }
    return SendSubSystems(userId, *sent);
}

bool ReadSubSystemsV40(int32_t userId, ZAFO_DVR_SUBSYSTEM_TABLE_V40& table) {
    DeviceRequest request(userId, kGetSubSystemsV40, kWait30s);
    if (request.Device().version >= kDeviceVersion40) return request.Read(ConvertSubSystemInfoV40, &table);
    const auto older = HeapRecord<ZAFO_DVR_SUBSYSTEM_TABLE>();
    return ReadSubSystems(userId, older.get()) && ToNewerForm(ConvertSubSystemInfoToV40, *older, table);
}

bool WriteSubSystemsV40(int32_t userId, const ZAFO_DVR_SUBSYSTEM_TABLE_V40& table) {
    DeviceRequest request(userId, kSetSubSystemsV40, kWait60s);
    if (request.Device().version >= kDeviceVersion40)
        return request.Record(ConvertSubSystemInfoV40, &table).Send();
    const auto older = HeapRecord<ZAFO_DVR_SUBSYSTEM_TABLE>();
    return ToOlderForm(ConvertSubSystemInfoToV40, table, *older) && SendSubSystems(userId, *older);
}

bool ReadJoinInfo(int32_t userId, ZAFO_DVR_MATRIX_SUB_DEC_JOIN& join) {
    return DeviceRequest(userId, kGetJoinInfo).Read(ConvertJoinInfo, &join);
}

bool ReadJoinInfoV40(int32_t userId, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40& join) {
    DeviceRequest request(userId, kGetJoinInfoV40);
    if (request.Device().version >= kDeviceVersion40) return request.Read(ConvertJoinInfoV40, &join);
    return DeviceRequest(userId, kGetJoinInfo).Read(ConvertPlainJoinToV40, &join);
}

bool ReadJoinInfoV41(int32_t userId, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41& join) {
    DeviceRequest request(userId, kGetJoinInfoV41);
    if (request.Device().version >= kDeviceVersion41) return request.Read(ConvertJoinInfoV41, &join);
    const auto older = HeapRecord<ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40>();
    return ReadJoinInfoV40(userId, *older) && ToNewerForm(ConvertJoinToV41, *older, join);
}

bool ReadTrunkRange(int32_t userId, Bytes range, ZAFO_DVR_MATRIX_LIST& list, uint32_t& length) {
    if (!CheckBothOrNeither(list.pItems, list.dwItemsSize)) return Failure();
    if (!list.pItems) {
        const auto body = QueryDvr(userId, kTrunkRange.code, range, kWait30s);
        if (body) length = static_cast<uint32_t>(body->size());
        return body.has_value();
    }
    const auto reply = ListReply::Ask(userId, kTrunkRange, range);
    if (!reply) return Failure();
    length = static_cast<uint32_t>(reply->Length());
    return reply->Fill(ConvertTrunkListItem, list);
}

}  // namespace quorvex
