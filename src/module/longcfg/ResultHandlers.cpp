#include "module/longcfg/ResultHandlers.h"

#include "base/protocol/Report.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

constexpr bool kGoOn = true;
constexpr bool kStop = false;

constexpr uint32_t kSuccess = ZAFO_SDK_CALLBACK_STATUS_SUCCESS;
constexpr uint32_t kInProgress = ZAFO_SDK_CALLBACK_STATUS_IN_PROGRESS;
constexpr uint32_t kFailed = ZAFO_SDK_CALLBACK_STATUS_FAILED;
constexpr uint32_t kException = ZAFO_SDK_CALLBACK_STATUS_EXCEPTION;

// The statuses of the commands that answer as a search does.
constexpr uint32_t kSearching = 25;
constexpr uint32_t kNoMoreRecords = 26;
constexpr uint32_t kRecordsFound = 27;

constexpr uint32_t kMaxListBatch = 128;
constexpr uint32_t kMaxDiagnosisBatch = 64;

bool StopWith(ResultSink& sink, uint32_t state) {
    sink.SetState(state);
    return kStop;
}

bool GoOnWith(ResultSink& sink, uint32_t state) {
    sink.SetState(state);
    return kGoOn;
}

bool FinishWith(ResultSink& sink, std::optional<uint32_t> state) {
    sink.Finish(state, true);
    return kStop;
}

void CallByValue(ResultSink& sink, uint32_t value) {
    sink.CallGeneral(LONGCFG_CB_STATUS, reinterpret_cast<const void*>(uintptr_t{value}), sizeof value);
}

void CallWithWord(ResultSink& sink, uint32_t type, uint32_t value) {
    sink.CallGeneral(type, &value, sizeof value);
}

void CallWithData(ResultSink& sink, Bytes data) {
    sink.CallGeneral(LONGCFG_CB_DATA, data.data(), data.size());
}

uint32_t CountOf(const Frame& frame) {
    return frame.Reader().U32();
}

bool CountFits(const Frame& frame, uint32_t limit, const char* handler) {
    if (CountOf(frame) <= limit) return true;
    LogError("[CLongCfgSession::%s]struct number is larger than %u, struct number = %u", handler, limit,
             CountOf(frame));
    return false;
}

enum class Batch { Taken, Truncated, BadRecord, Stopped };

// Nothing is taken from a frame that holds fewer records than it announces.
template <typename Take>
Batch ForEachRecord(const Frame& frame, const Converter& map, Take take) {
    ByteReader reader = frame.Reader();
    const uint32_t count = reader.U32();
    if (!reader.Ok() || count > reader.Remaining() / map.WireSize()) return Batch::Truncated;
    Buffer record(map.ClientSize());
    for (uint32_t i = 0; i < count; ++i) {
        if (!map.FromWire(reader.Take(map.WireSize()), record)) return Batch::BadRecord;
        if (!take(Bytes(record))) return Batch::Stopped;
    }
    return Batch::Taken;
}

struct ListRule {
    const char* badRecordLog;
    std::optional<uint32_t> stateAfter = std::nullopt;
    bool survivesBadRecord = false;
};

// The device sends its next batch only when this one is in the ring.
bool QueueBatch(ResultSink& sink, const Converter& map, const Frame& frame, const ListRule& rule) {
    const Batch batch = ForEachRecord(frame, map, [&](Bytes record) { return sink.Queue(record); });
    if (batch == Batch::Truncated) return StopWith(sink, kFailed);
    if (batch == Batch::Stopped) return kStop;
    if (batch == Batch::BadRecord) {
        LogError("%s", rule.badRecordLog);
        if (!rule.survivesBadRecord) return kStop;
    }
    if (rule.stateAfter) sink.SetState(*rule.stateAfter);
    sink.Acknowledge(LONGCFG_ACK_NEXT);
    return kGoOn;
}

bool ProcessPlainList(ResultSink& sink, const Converter& map, const Frame* frame, const char* badRecordLog) {
    if (!frame || frame->code == kFailed) return StopWith(sink, kFailed);
    if (frame->code == kSuccess) return FinishWith(sink, kSuccess);
    return frame->code == kInProgress && QueueBatch(sink, map, *frame, {badRecordLog});
}

// A job's statuses count up from `firstStatus` as its states do from 1. The running state has no name to log.
bool ProcessJob(ResultSink& sink, const Frame* frame, uint32_t firstStatus,
                std::span<const char* const> names) {
    const bool known = frame && frame->code - firstStatus < names.size();
    const uint32_t state = known ? frame->code - firstStatus + 1 : uint32_t{ZAFO_REMOTE_JOB_FAILED};
    if (names[state - 1]) LogInfo("session id:[%d] %s!", sink.SessionId(), names[state - 1]);
    sink.SetState(state);
    CallByValue(sink, state);
    sink.CallState(state);
    return state == ZAFO_REMOTE_JOB_RUNNING;
}

bool EndUpload(ResultSink& sink, uint32_t status, const char* name, Bytes record = {}) {
    LogInfo("session id:[%d] ZAFO_SDK_CALLBACK_STATUS_%s!", sink.SessionId(), name);
    sink.CallGeneral(status, record.data(), record.size());
    return kStop;
}

}  // namespace

bool ProcessConfigList(ResultSink& sink, const Converter& result, const Frame* frame) {
    if (!frame || frame->code == kFailed) return StopWith(sink, kFailed);
    if (frame->code == kSuccess) return FinishWith(sink, std::nullopt);
    if (frame->code != kInProgress) return kStop;
    if (!CountFits(*frame, kMaxListBatch, "ProcessConfigList")) return kGoOn;
    return QueueBatch(
        sink, result, *frame,
        {.badRecordLog = "CLongCfgSession::ProcessConfigList data error", .survivesBadRecord = true});
}

bool ProcessFindNasDirectory(ResultSink& sink, const Converter& result, const Frame* frame) {
    if (!frame) return StopWith(sink, kFailed);
    if (frame->code == kSearching) return GoOnWith(sink, kInProgress);
    if (frame->code == kNoMoreRecords) return FinishWith(sink, kSuccess);
    return frame->code == kRecordsFound && CountFits(*frame, kMaxListBatch, "ProcessFindNasDirectory") &&
           QueueBatch(sink, result, *frame,
                      {"CLongCfgSession::ProcessFindNasDirectory Convert data error", kInProgress});
}

// Its states are those of ZAFO_DVR_GetNextRemoteConfig, not the usual ones.
bool ProcessVQDDiagnoseInfo(ResultSink& sink, const Converter& result, const Frame* frame) {
    if (!frame) return StopWith(sink, kFailed);
    if (frame->code == kSearching) return GoOnWith(sink, LONGCFG_GETNEXT_WAIT);
    if (frame->code == kNoMoreRecords) return FinishWith(sink, LONGCFG_GETNEXT_FINISHED);
    if (frame->code != kRecordsFound) return StopWith(sink, LONGCFG_GETNEXT_FAILED);
    return CountFits(*frame, kMaxDiagnosisBatch, "ProcessVQDDiagnoseInfo") &&
           QueueBatch(sink, result, *frame,
                      {"CLongCfgSession::ProcessVQDDiagnoseInfo Convert data error", LONGCFG_GETNEXT_RECORD});
}

bool ProcessFCInfo(ResultSink& sink, const Converter& result, const Frame* frame) {
    return ProcessPlainList(sink, result, frame, "CLongCfgSession::ProcessFCInfo Convert data error");
}

bool ConvertNPlusOneDeviceInfo(ResultSink& sink, const Converter& result, const Frame* frame) {
    return ProcessPlainList(sink, result, frame,
                            "CLongCfgSession::ConvertNPlusOneDeviceInfo Convert data error");
}

bool ProcessInquestCDRWStatus(ResultSink& sink, const Converter& result, const Frame* frame) {
    if (frame && frame->code == kInProgress && CountOf(*frame) != 1) {
        LogError("[CLongCfgSession::ProcessInquestCDRWStatus] dwNum is not 1");
        return kStop;
    }
    return ProcessPlainList(sink, result, frame,
                            "[CLongCfgSession::ProcessInquestCDRWStatus] Convert data error");
}

bool ProcessCallBackData(ResultSink& sink, const Converter&, const Frame* frame) {
    if (!frame) return kStop;
    if (frame->code == kSuccess) {
        // First, since the callback may well stop the session.
        sink.Acknowledge(LONGCFG_ACK_END);
        CallWithWord(sink, LONGCFG_CB_STATUS, kSuccess);
        return kGoOn;
    }
    if (frame->code == kInProgress) {
        const std::optional<uint32_t> progress = PayloadWord(*frame, 0);
        if (progress > 100u) {
            LogError("CLongCfgSession::ProcessCallBackData Data Error, session id:[%d], Progress:[%u] !",
                     sink.SessionId(), *progress);
            CallWithWord(sink, LONGCFG_CB_STATUS, kFailed);
        } else if (progress) {
            CallWithWord(sink, LONGCFG_CB_PROGRESS, *progress);
        }
        return kGoOn;
    }
    if (frame->code == kFailed) {
        LogError(
            "CLongCfgSession::ProcessCallBackData Status Error status = ZAFO_SDK_CALLBACK_STATUS_FAILED");
    } else {
        LogError("CLongCfgSession::ProcessCallBackData Unknown Status, status = %u", frame->code);
    }
    CallWithWord(sink, LONGCFG_CB_STATUS, kFailed);
    return kStop;
}

bool ProcessDataStream(ResultSink& sink, const Converter&, const Frame* frame) {
    if (!frame || frame->code == kFailed) return StopWith(sink, kFailed);
    if (frame->code == kSuccess) sink.Finish(std::nullopt, false);
    if (frame->code != kInProgress) return kStop;
    CallWithData(sink, frame->payload);
    return kGoOn;
}

bool ProcessValueReport(ResultSink& sink, const Converter&, const Frame* frame) {
    constexpr uint32_t kNoValueYet = 1;
    constexpr uint32_t kValue = 2;
    if (!frame) return StopWith(sink, kFailed);
    if (frame->code != kValue) return frame->code == kNoValueYet;
    if (const auto value = PayloadWord(*frame, 0)) CallWithWord(sink, LONGCFG_CB_DATA, *value);
    return kGoOn;
}

bool ProcessStreamIds(ResultSink& sink, const Converter& result, const Frame* frame) {
    if (!sink.HasGeneralCallback()) return kStop;
    const uint32_t status = frame ? frame->code : kFailed;
    if (status == kInProgress) {
        const auto deliver = [&](Bytes record) {
            CallWithData(sink, record);
            return true;
        };
        if (ForEachRecord(*frame, result, deliver) == Batch::Taken) return kGoOn;
        CallByValue(sink, kFailed);
    } else if (status == kSuccess || status == kFailed) {
        CallByValue(sink, status);
    }
    return kStop;
}

bool ProcessStatusIntoState(ResultSink& sink, const Converter&, const Frame* frame) {
    constexpr uint32_t kFirstStep = 1003;
    constexpr uint32_t kLastStep = 1008;
    constexpr uint32_t kLastEnding = 1029;
    const uint32_t status = frame ? frame->code : kFailed;
    if (status == kSuccess) return StopWith(sink, status);
    if (status < kFirstStep || status > kLastEnding) return StopWith(sink, kFailed);
    sink.SetState(status);
    return status <= kLastStep;
}

bool ProcessAccessCamera(ResultSink& sink, const Converter&, const Frame* frame) {
    constexpr uint32_t kFirstStatus = 500;
    constexpr const char* kNames[] = {"SET_ACCESS_CAMERA_SUC", "SET_ACCESS_CAMERA_FAIL", nullptr};
    return ProcessJob(sink, frame, kFirstStatus, kNames);
}

bool ProcessRaidPullDisk(ResultSink& sink, const Converter&, const Frame* frame) {
    constexpr uint32_t kFirstStatus = 600;
    constexpr const char* kNames[] = {"RAID_SECURE_PULL_DISK_SUC", "RAID_SECURE_PULL_DISK_FAIL", nullptr,
                                      "RAID_STOP_ARRAY_NO_ARRAY", "RAID_STOP_ARRAY_NOT_SUPPORT"};
    return ProcessJob(sink, frame, kFirstStatus, kNames);
}

bool ProcessRaidScan(ResultSink& sink, const Converter&, const Frame* frame) {
    constexpr uint32_t kFirstStatus = 700;
    constexpr const char* kNames[] = {"RAID_SCAN_RAID_SUC", "RAID_SCAN_RAID_FAIL", nullptr,
                                      "RAID_SCAN_RAID_NOT_SUPPORT"};
    return ProcessJob(sink, frame, kFirstStatus, kNames);
}

bool ProcessStreamUpload(ResultSink& sink, const Converter& result, const Frame* frame) {
    const uint32_t status = frame ? frame->code : kException;
    if (status == kSuccess) return EndUpload(sink, status, "SUCCESS");
    if (status == kInProgress) {
        sink.CallGeneral(status, nullptr, 0);
        return kGoOn;
    }
    if (status != kFailed) return EndUpload(sink, kException, "EXCEPTION");
    Buffer record(result.ClientSize());
    if (!result.FromWire(frame->payload, record)) return EndUpload(sink, kException, "FAILED");
    return EndUpload(sink, status, "FAILED", record);
}

bool ProcessFileUpload(ResultSink& sink, const Converter& result, const Frame* frame) {
    const uint32_t status = frame ? frame->code : kException;
    if (status == ZAFO_SDK_CALLBACK_STATUS_LANGUAGE_MISMATCH)
        return EndUpload(sink, status, "LANGUAGE_MISMATCH");
    if (status == ZAFO_SDK_CALLBACK_STATUS_DEV_TYPE_MISMATCH)
        return EndUpload(sink, status, "DEV_TYPE_MISMATCH");
    return ProcessStreamUpload(sink, result, frame);
}

bool ProcessVehicleGps(ResultSink& sink, const Converter& result, const Frame* frame) {
    constexpr uint32_t kPositions = 20;
    constexpr uint32_t kLastPositionSent = 70;
    if (sink.HasGeneralCallback() == sink.HasGpsCallback()) return kStop;
    const auto report = [&](ZAFO_GPS_EVENT event) {
        sink.CallGps(event, {});
        CallByValue(sink, event);
        return event == ZAFO_GPS_SEARCHING;
    };
    const auto deliver = [&](Bytes record) {
        sink.CallGps(ZAFO_GPS_RECORD, record);
        CallWithData(sink, record);
        return true;
    };
    if (!frame) return report(ZAFO_GPS_FAILED);
    switch (frame->code) {
    case kPositions: return ForEachRecord(*frame, result, deliver) == Batch::Taken || report(ZAFO_GPS_FAILED);
    case kSearching: return report(ZAFO_GPS_SEARCHING);
    case kLastPositionSent: return report(ZAFO_GPS_FINISHED);
    default: return kStop;
    }
}

}  // namespace quorvex
