#include "module/sonvale/SonvalePublic.h"

#include <quorvex/errors.h>

namespace quorvex {

SonvaleApi::SonvaleApi(const Library& library) {
    library.Resolve("SONVALE_GetSoundCardNum", getSoundCardNum);
    library.Resolve("SONVALE_GetOneSoundCardInfo", getOneSoundCardInfo);
    library.Resolve("SONVALE_RegisterOutputDataCallBack", registerOutputDataCallBack);
    library.Resolve("SONVALE_RegisterCaptureDataCallBack", registerCaptureDataCallBack);
    library.Resolve("SONVALE_CreateCaptureHandle", createCaptureHandle);
    library.Resolve("SONVALE_CreatePlayHandle", createPlayHandle);
    library.Resolve("SONVALE_OpenStream", openStream);
    library.Resolve("SONVALE_InputStreamData", inputStreamData);
    library.Resolve("SONVALE_StartCapture", startCapture);
    library.Resolve("SONVALE_StopCapture", stopCapture);
    library.Resolve("SONVALE_ReleaseCaptureHandle", releaseCaptureHandle);
    library.Resolve("SONVALE_StartPlay", startPlay);
    library.Resolve("SONVALE_StopPlay", stopPlay);
    library.Resolve("SONVALE_SetVolume", setVolume);
    library.Resolve("SONVALE_ReleasePlayHandle", releasePlayHandle);
    library.Resolve("SONVALE_GetLastError", getLastError);
    library.Resolve("SONVALE_RegisterDecodeDataCallBack", registerDecodeDataCallBack);
}

uint32_t IntercomErrorToLastError(int32_t code) {
    constexpr int32_t kOtherCode = 99;
    constexpr uint32_t kOtherError = 619;
    if (code < 0) return ZAFO_ERR_PARAMETER;
    if (code == kOtherCode) return kOtherError;
    return ZAFO_ERR_INTERCOM_NONE + static_cast<uint32_t>(code);
}

}  // namespace quorvex
