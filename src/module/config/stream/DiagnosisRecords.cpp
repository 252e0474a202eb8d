#include "module/config/stream/DiagnosisRecords.h"

#include "base/wire/DeviceRequest.h"
#include "base/wire/FormMap.h"
#include "jorm/bytes/ByteReader.h"
#include "module/config/common/CommonFields.h"
#include "module/config/road/BatchRoad.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertMonitorVQDCfg(OnWire<68> wire, ZAFO_DVR_MONITOR_VQD_CFG& cfg) {
    wire.SizeWord(cfg, {.logAs = "ConvertMonitorVQDCfg", .logAsError = true, .logsCount = true});
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
}

void ConvertRecordInfoHostToNet(OnWire<360> wire, ZAFO_DVR_MONITOR_RECORD_COND& cond) {
    wire.At(0, cond.struStream, ConvertStreamInfoHostToNet);
    wire.At(72, cond.byField72);
}

constexpr uint32_t kGetMonitorRecord = 0x115112;
constexpr size_t kMonitorDataAt = 76;
// A reply of the full length ends in a status word.
constexpr size_t kFullMonitorReply = 716876;

void ConvertMonitorRecordInfo(OnWire<72> wire, ZAFO_DVR_MONITOR_RECORD& record) {
    wire.GetOnly();
    wire.WireLength({.logAs = "ConvertMonitorRecordInfo"});
    record.dwSize = offsetof(ZAFO_DVR_MONITOR_RECORD, byData);
    wire.At(4, record.byField4);
    wire.At(36, record.dwDataLength);
    wire.At(40, record.byField40);
}

bool ServeMonitorRecord(const CONFIG_PARAM& call) {
    if (call.count != 1) return Fail(ZAFO_ERR_PARAMETER);
    const auto reply = DeviceRequest(call.login, kGetMonitorRecord)
                           .Word(call.count)
                           .Records(ConvertRecordInfoHostToNet, call.conditions, 1)
                           .ReadUpTo(kFullMonitorReply);
    if (!reply) return Failure();
    if (reply->size() == kFullMonitorReply)
        ConvertStatusList(Bytes(*reply).last(sizeof(uint32_t)), call.statusList);

    const auto record = HeapRecord<ZAFO_DVR_MONITOR_RECORD>();
    if (!FromWire(ConvertMonitorRecordInfo, *reply, *record)) return Failure();
    ByteReader reader(*reply);
    CopyBytes(record->byData, reader.At(kMonitorDataAt).Take(record->dwDataLength));
    if (!reader.Ok()) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    record->pData = call.output.data() + record->dwSize;
    CopyBytes(call.output, BytesOf(*record));
    return true;
}

constexpr ConfigRow kRows[] = {
    {.set = {ZAFO_CFG_SET_5103, 0x115115},
     .form = Form::Writing,
     .record = kMap<ConvertMonitorPlanVQDCfg>,
     .batch = BatchForm{}},
    {.set = {ZAFO_CFG_SET_5108, 0x115110},
     .form = Form::Writing,
     .record = kMap<ConvertMonitorPlanVQDCfg>,
     .batch = BatchForm{}},
    {.set = {ZAFO_CFG_SET_VQD_PLAN_STREAMS, 0x115116},
     .form = Form::Writing,
     .record = kMap<ConvertStreamInfoHostToNet>,
     .batch = BatchForm{.condition = kMap<ConvertMonitorPlanVQDCfg>, .oneCondition = true}},
    {.get = {ZAFO_CFG_GET_MONITOR_VQD, 0x115105},
     .set = {ZAFO_CFG_SET_MONITOR_VQD, 0x115106},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMonitorVQDCfg>,
     .batch = BatchForm{.condition = kMap<ConvertStreamInfoHostToNet>}},
    {.get = {ZAFO_CFG_GET_MONITOR_RECORD, kGetMonitorRecord},
     .form = Form::Reading,
     .record = kMap<ConvertMonitorRecordInfo>,
     .routine = {ServeMonitorRecord},
     .batch = BatchForm{.condition = kMap<ConvertRecordInfoHostToNet>, .recordFit = Fit::AtLeast}},
};

}  // namespace

extern constexpr ConfigTable kDiagnosisTable{.rows = kRows};

void ConvertMonitorPlanVQDCfg(OnWire<292> wire, ZAFO_DVR_PLAN_VQD_CFG& plan) {
    wire.SizeWord(plan, {.logAs = "ConvertMonitorPlanVQDCfg", .logAsError = true, .logsCount = true});
    wire.At(4, plan.byField4);
    wire.At(36, plan.struField36);
    wire.At(260, plan.byField260);
    wire.At(262, plan.byField262);
}

}  // namespace quorvex
