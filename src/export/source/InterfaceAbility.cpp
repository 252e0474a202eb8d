#include <quorvex/ability.h>

#include "export/ExportFrame.h"
#include "module/config/road/AbilityQuery.h"

using namespace quorvex;

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDeviceAbility(int32_t lUserID, uint32_t dwAbilityType, const void* pInBuffer,
                                              uint32_t dwInLength, void* pOutBuffer, uint32_t dwOutLength) {
    // A refusal that the built-in tables answer keeps its error, 23 or 91.
    return DeviceCallKeepingItsError(lUserID, [&](Device& device) {
        return (dwInLength == 0 || Required(pInBuffer)) &&
               GetDeviceAbility(device, dwAbilityType, BytesAt(pInBuffer, dwInLength),
                                MutableBytesAt(pOutBuffer, dwOutLength));
    });
}
