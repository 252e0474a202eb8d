#include <quorvex/decoder_status.h>

#include "export/ExportFrame.h"
#include "module/config/decoder/DecoderStatus.h"

using namespace quorvex;

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDeviceStatus(int32_t lUserID, ZAFO_DVR_MATRIX_DEVICE_STATUS* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) { return MatrixGetDeviceStatus(device, pStatus); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDeviceStatus_V41(int32_t lUserID,
                                                       ZAFO_DVR_MATRIX_DEVICE_STATUS_V41* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) { return MatrixGetDeviceStatusV41(device, pStatus); });
}
