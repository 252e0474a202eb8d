// The maps of the records that playback, search, backup and file transfers share.
#pragma once

#include <quorvex/recordings.h>

#include "base/wire/WireMap.h"

namespace quorvex {

// Lists carry it in slots of 144 bytes.
void ConvertFileTimeRecord(OnWire<112> wire, ZAFO_DVR_PICTURE_SEARCH_RET& picture);
void ConvertRecordLabelID(OnWire<64> wire, ZAFO_DVR_LABEL_ID& label);
void ConvertRemoteCtrl6139(OnWire<44> wire, ZAFO_DVR_TRANSFER_COND& condition);

void ConvertLockNameCond(OnWire<548> wire, ZAFO_DVR_LOCK_NAME_COND& condition);
void ConvertLockFileCond(OnWire<76> wire, ZAFO_DVR_LOCK_TIME_COND& condition);
void ConvertLockStreamFileCond(OnWire<144> wire, ZAFO_DVR_LOCK_STREAM_COND& condition);
void ConvertLockTimeRange(OnWire<72> wire, ZAFO_DVR_LOCK_TIME_RANGE& range);

}  // namespace quorvex
