#include "module/config/road/BatchRoad.h"

#include <quorvex/config.h>

#include <algorithm>

#include "base/error/LastError.h"
#include "base/protocol/DeviceStatus.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/config/road/ConfigTables.h"
#include "module/config/road/RoadSteps.h"

namespace quorvex {
namespace {

constexpr size_t kWord = sizeof(uint32_t);

size_t RecordCount(const CONFIG_PARAM& call, const BatchForm& form) {
    return form.oneRecord ? 1 : call.count;
}

size_t ConditionCount(const CONFIG_PARAM& call, const BatchForm& form) {
    if (call.count == ZAFO_ALL_ITEMS) return 0;
    return form.oneCondition ? 1 : call.count;
}

size_t StatusBytes(const CONFIG_PARAM& call, const BatchForm& form) {
    return form.statusWords ? RecordCount(call, form) * kWord : 0;
}

bool CheckBuffers(const CONFIG_PARAM& call, const ConfigRow& row) {
    const BatchForm& form = *row.batch;
    if (call.count == ZAFO_ALL_ITEMS) {
        return form.allItemsLimit > 0 && call.output.size() >= kWord ? true : Fail(ZAFO_ERR_PARAMETER);
    }
    const size_t conditionBytes = ConditionCount(call, form) * form.condition.ClientSize();
    if (form.condition && !Fits(call.conditions.size(), conditionBytes, form.conditionFit, call.isGet)) {
        return Fail(ZAFO_ERR_PARAMETER);
    }
    return CheckRecordBytes(call, RecordCount(call, form) * row.record.ClientSize(),
                            row.record ? form.recordFit : Fit::AtLeast);
}

const ConfigRow* Accept(CONFIG_PARAM& call, const BatchItems& items) {
    const bool allItems = call.isGet && items.count == ZAFO_ALL_ITEMS;
    if (items.count > ZAFO_MAX_BATCH_ITEMS && !allItems) {
        SetLastError(ZAFO_ERR_PARAMETER);
        return nullptr;
    }
    if (!allItems) ZeroBytes(MutableBytesAt(items.statusList, items.count * kWord));
    call.count = std::max(items.count, 1U);
    call.conditions = items.conditions;
    call.statusList = allItems ? nullptr : items.statusList;

    const ConfigRow* row = ResolveCall(call);
    if (row && row->batch) return CheckBuffers(call, *row) ? row : nullptr;
    SetLastError(ZAFO_ERR_PARAMETER);
    return nullptr;
}

// The head of the request: the count and the conditions.
std::optional<Buffer> ConvertCfgCondHostToNet(const CONFIG_PARAM& call, const BatchForm& form) {
    ByteWriter head;
    if (form.countWord == BatchForm::CountWord::BigEndian) head.U32(call.count);
    if (form.countWord == BatchForm::CountWord::HostOrder) head.LittleU32(call.count);
    Buffer request = head.Take();
    if (form.condition.ListToWire(call.conditions, ConditionCount(call, form), request, call.Facts()))
        return request;
    LogError("ConvertCfgCondHostToNet Failed");
    return Fail(ZAFO_ERR_PARAMETER);
}

bool GetListedItems(const CONFIG_PARAM& call, const ConfigRow& row, Bytes request) {
    const BatchForm& form = *row.batch;
    const size_t count = RecordCount(call, form);
    const size_t recordsAt = form.replyLeadsWithCount ? kWord : 0;
    const size_t statusAt = recordsAt + count * row.record.WireSize();
    const size_t size = statusAt + StatusBytes(call, form);

    auto reply = ExchangeGet(call, row, request, size);
    if (!reply || !CheckReplyLength(call, row, *reply, size)) return Failure();
    // The statuses come first, as they tell the caller why a record could not be converted.
    ConvertStatusList(Bytes(*reply).subspan(statusAt), call.statusList);
    if (form.leadingCountChecked && ByteReader(*reply).U32() != count) return Fail(ZAFO_ERR_PARAMETER);
    LogDebug("dwCommToDVR[%#x] dwDVRReturn[%d]  dwoutBufSize[%d]", row.DeviceCommandFor(call.isGet).code,
             static_cast<int>(size), static_cast<int>(count * row.record.ClientSize()));
    return ConvertReply(call, row, Bytes(*reply).subspan(recordsAt), count, call.output);
}

bool GetAllItems(const CONFIG_PARAM& call, const ConfigRow& row, Bytes request) {
    const uint32_t limit = row.batch->allItemsLimit;
    const auto reply = ExchangeGet(call, row, request, kWord + limit * row.record.WireSize());
    if (!reply) return Failure();
    ByteReader reader(*reply);
    const uint32_t count = reader.U32();
    if (!reader.Ok() || count > limit) return Fail(ZAFO_ERR_VERSION_MISMATCH);

    Buffer records(count * row.record.ClientSize());
    if (!ConvertReply(call, row, reader.Rest(), count, records)) return Failure();
    CopyBytes(call.output, BytesOf(count));
    CopyBytes(call.output.subspan(kWord), records);
    return true;
}

}  // namespace

bool GetBatchConfig(const Device& device, uint32_t command, const BatchItems& items, MutableBytes output) {
    CONFIG_PARAM call{.login = device, .command = command, .isGet = true, .output = output};
    const ConfigRow* row = Accept(call, items);
    if (!row) return Failure();
    if (output.empty()) return Fail(ZAFO_ERR_PARAMETER);
    if (row->UsesRoutine(call.Facts())) return row->routine.serve(call);

    const auto request = ConvertCfgCondHostToNet(call, *row->batch);
    if (!request) return Failure();
    return call.count == ZAFO_ALL_ITEMS ? GetAllItems(call, *row, *request)
                                        : GetListedItems(call, *row, *request);
}

bool SetBatchConfig(const Device& device, uint32_t command, const BatchItems& items, Bytes input) {
    CONFIG_PARAM call{.login = device, .command = command, .input = input};
    const ConfigRow* row = Accept(call, items);
    if (!row) return Failure();
    if (row->IgnoresSets()) return true;
    if (row->UsesRoutine(call.Facts())) return row->routine.serve(call);

    auto request = ConvertCfgCondHostToNet(call, *row->batch);
    if (!request) return Failure();
    Buffer statusWords(StatusBytes(call, *row->batch));
    if (!ExchangeSet(call, *row, std::move(*request), RecordCount(call, *row->batch), statusWords))
        return Failure();
    ConvertStatusList(statusWords, call.statusList);
    return true;
}

void ConvertStatusList(Bytes statusWords, uint32_t* statusList) {
    if (!statusList) return;
    const LastErrorKeeper keeper;
    for (ByteReader reader(statusWords); reader.Remaining() >= kWord;) {
        ConvertCommandStatusToErrorCode(reader.U32());
        *statusList++ = LastError();
    }
}

}  // namespace quorvex
