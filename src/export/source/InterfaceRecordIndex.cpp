#include <quorvex/record_index.h>

#include "base/wire/DeviceRequest.h"
#include "export/BuiltRequest.h"
#include "export/ExportFrame.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/config/direct/RecordIndexRecords.h"

using namespace quorvex;

namespace {

constexpr uint32_t kDeleteLabels = 0x111157;
constexpr uint32_t kModifyLabel = 0x111165;
constexpr uint32_t kGetRecordSpan = 0x116107;
constexpr uint32_t kUpdateRecordIndex = 0x116108;

}  // namespace

// The label and time-span calls check and convert the caller's record before the user.

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelRecordLabel(int32_t lUserID, const ZAFO_DVR_DELETE_LABEL_COND* lpCond) {
    return LibraryCall([&] {
        return SendBuiltRequest(lUserID, kDeleteLabels, ToWire(ConvertRecordLabelDelCond, lpCond, {}));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ModifyRecordLabel(int32_t lUserID, const ZAFO_DVR_MODIFY_LABEL* lpLabel) {
    return LibraryCall(
        [&] { return SendBuiltRequest(lUserID, kModifyLabel, ToWire(ConvertModifyLabel, lpLabel, {})); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquiryRecordTimeSpan(int32_t lUserID, uint32_t dwChannel,
                                                   const ZAFO_DVR_RECORD_SPAN_COND* lpCond,
                                                   ZAFO_DVR_RECORD_SPAN* lpSpan) {
    return LibraryCall([&] {
        const auto body = ToWire(ConvertRecordSpanCond, lpCond, ByteWriter().U32(dwChannel).Take());
        return body && Required(lpSpan) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kGetRecordSpan)
                       .Append(*body)
                       .Read(OverCallerBytes(ConvertRecordSpan), MutableBytesAt(lpSpan, sizeof *lpSpan),
                             ShortReply::ZeroFilled);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UpdateRecordIndex(int32_t lUserID, uint32_t dwChannel) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kUpdateRecordIndex, dwChannel); });
}
