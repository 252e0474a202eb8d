#include <quorvex/record_index.h>

#include "base/wire/DeviceRequest.h"
#include "export/ExportFrame.h"
#include "module/config/direct/RecordIndexRecords.h"

using namespace quorvex;

namespace {

constexpr uint32_t kDeleteLabels = 0x111157;
constexpr uint32_t kModifyLabel = 0x111165;
constexpr uint32_t kGetRecordSpan = 0x116107;
constexpr uint32_t kUpdateRecordIndex = 0x116108;

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelRecordLabel(int32_t lUserID, const ZAFO_DVR_DELETE_LABEL_COND* lpCond) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kDeleteLabels).Record(ConvertRecordLabelDelCond, lpCond).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ModifyRecordLabel(int32_t lUserID, const ZAFO_DVR_MODIFY_LABEL* lpLabel) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kModifyLabel).Record(ConvertModifyLabel, lpLabel).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquiryRecordTimeSpan(int32_t lUserID, uint32_t dwChannel,
                                                   const ZAFO_DVR_RECORD_SPAN_COND* lpCond,
                                                   ZAFO_DVR_RECORD_SPAN* lpSpan) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetRecordSpan)
            .Word(dwChannel)
            .Record(ConvertRecordSpanCond, lpCond)
            .Read(OverCallerBytes(ConvertRecordSpan), MutableBytesAt(lpSpan, sizeof *lpSpan),
                  ShortReply::ZeroFilled);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UpdateRecordIndex(int32_t lUserID, uint32_t dwChannel) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kUpdateRecordIndex, dwChannel); });
}
