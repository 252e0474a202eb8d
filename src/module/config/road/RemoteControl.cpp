#include "module/config/road/RemoteControl.h"

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "base/wire/DeviceRequest.h"
#include "module/config/road/ConfigTables.h"

namespace quorvex {

bool RemoteControl(const Device& device, uint32_t command, Bytes input) {
    const RemoteControlRow* row = FindRemoteControl(command, device.Facts());
    if (!row) return Failure();
    if (!input.empty() && !row->record && !row->ignoresInput) return Fail(ZAFO_ERR_PARAMETER);
    if (input.empty() && row->needsInput) return Fail(ZAFO_ERR_PARAMETER);

    const size_t count = input.empty() ? 0 : 1;
    LogDebug("Remote control dwCommToDVR[%#x] dwDVRReturn[%d]  dwoutBufSize[%d]", row->code.deviceCommand, 0,
             static_cast<int>(count * row->record.WireSize()));
    return DeviceRequest(device, row->code.ToDevice()).Records(row->record, input, count).Send();
}

}  // namespace quorvex
