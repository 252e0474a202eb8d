#include "module/vod/RecordingRecords.h"

namespace quorvex {

void ConvertFileTimeRecord(OnWire<112> wire, ZAFO_DVR_PICTURE_SEARCH_RET& picture) {
    wire.Raw(0, picture.sFileName);
    wire.Seconds(64, picture.struTime, WireMap::Zone::Utc);
    wire.At(68, picture.dwField88);
    wire.At(72, picture.byField92);
}

void ConvertRecordLabelID(OnWire<64> wire, ZAFO_DVR_LABEL_ID& label) {
    wire.At(0, label.byID);
}

void ConvertRemoteCtrl6139(OnWire<44> wire, ZAFO_DVR_TRANSFER_COND& condition) {
    wire.SizeWord(condition, kVersionErrorBothWays);
    wire.At(4, condition.wField4);
    wire.At(6, condition.wField6);
    wire.At(8, condition.byField8);
}

void ConvertLockNameCond(OnWire<548> wire, ZAFO_DVR_LOCK_NAME_COND& condition) {
    wire.Raw(0, condition.sFileName);
    wire.At(32, condition.dwLockValue);
}

void ConvertLockFileCond(OnWire<76> wire, ZAFO_DVR_LOCK_TIME_COND& condition) {
    wire.SizeWord(condition, kUncheckedHead);
    wire.At(4, condition.struStartTime);
    wire.At(28, condition.struStopTime);
    wire.At(52, condition.dwField52);
    wire.At(56, condition.dwField56);
    wire.At(60, condition.dwField60);
    wire.At(64, condition.wField64);
    wire.At(66, condition.byField66);
}

void ConvertLockStreamFileCond(OnWire<144> wire, ZAFO_DVR_LOCK_STREAM_COND& condition) {
    wire.SizeWord(condition, kUncheckedHead);
    wire.At(4, condition.struStartTime);
    wire.At(28, condition.struStopTime);
    // Here the stream's size word travels as the caller wrote it.
    wire.At(52, condition.struStream.dwSize);
    wire.Raw(56, condition.struStream.sStreamID);
    wire.At(88, condition.struStream.dwChannel);
    wire.At(124, condition.dwField124);
    wire.At(128, condition.dwField128);
    wire.At(132, condition.wField132);
    wire.At(134, condition.byField134);
}

void ConvertLockTimeRange(OnWire<72> wire, ZAFO_DVR_LOCK_TIME_RANGE& range) {
    wire.SizeWord(range, kUncheckedHead);
    wire.At(4, range.struStartTime);
    wire.At(28, range.struStopTime);
}

}  // namespace quorvex
