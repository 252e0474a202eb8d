// The functions of the decode-card library.
#pragma once

#include <quorvex/player.h>

#include "base/companion/FunctionTable.h"

namespace quorvex {

struct CardLibTable : FunctionTable {
    static constexpr Companion kLibrary = Companion::DecodeCard;
    using FunctionTable::FunctionTable;

    using Code = int32_t;  // 0 for a success
    using Handle = uint32_t;
    // Channel, device context, user data.
    using DrawCallback = Function<void, int32_t, void*, void*>;

    Function<Code, uint32_t*> InitDecDevice = Find("HW_InitDecDevice");
    Function<Code, int32_t, Handle*> ChannelOpen = Find("HW_ChannelOpen");
    Function<Code, Handle> ChannelClose = Find("HW_ChannelClose");
    Function<Code, uint32_t, uint32_t> InitDirectDraw = Find("HW_InitDirectDraw");
    Function<Code, uint32_t, uint32_t> SetDspDeadlockMsg = Find("HW_SetDspDeadlockMsg");
    Function<Code> ReleaseDecDevice = Find("HW_ReleaseDecDevice");
    Function<Code> ReleaseDirectDraw = Find("HW_ReleaseDirectDraw");
    Function<Code> RefreshSurface = Find("HW_RefreshSurface");
    Function<Code> RestoreSurface = Find("HW_RestoreSurface");
    Function<Code> ClearSurface = Find("HW_ClearSurface");
    Function<Code, int32_t> ResetDsp = Find("HW_ResetDsp");
    Function<Code, Handle, void*> GetDeviceSerialNo = Find("HW_GetDeviceSerialNo");

    Function<Code, Handle, const char*> OpenFile = Find("HW_OpenFile");
    Function<Code, Handle, uint32_t> SetStreamOpenMode = Find("HW_SetStreamOpenMode");
    Function<Code, Handle, const uint8_t*, uint32_t> OpenStream = Find("HW_OpenStream");
    Function<Code, Handle, const uint8_t*, uint32_t> OpenStreamEx = Find("HW_OpenStreamEx");
    Function<Code, Handle, const uint8_t*, uint32_t> InputAudioData = Find("HW_InputAudioData");
    Function<int32_t, Handle, const uint8_t*, uint32_t> InputData = Find("HW_InputData");
    Function<Code, Handle> CloseFile = Find("HW_CloseFile");
    Function<Code, Handle> CloseStream = Find("HW_CloseStream");
    Function<Code, Handle> CloseStreamEx = Find("HW_CloseStreamEx");

    Function<Code, Handle, const ZAFO_DVR_CARD_DISPLAY*> SetDisplayPara = Find("HW_SetDisplayPara");
    Function<Code, Handle> Play = Find("HW_Play");
    Function<Code, Handle> Stop = Find("HW_Stop");
    Function<Code, Handle, uint32_t> Pause = Find("HW_Pause");
    Function<Code, Handle, uint32_t> SetPlayPos = Find("HW_SetPlayPos");
    Function<Code, Handle, uint32_t*> GetPlayPos = Find("HW_GetPlayPos");
    Function<Code, Handle, uint32_t*> GetFileTotalFrames = Find("HW_GetFileTotalFrames");
    Function<Code, Handle, uint32_t*> GetFileTime = Find("HW_GetFileTime");
    Function<Code, Handle, uint32_t*> GetCurrentFrameTime = Find("HW_GetCurrentFrameTime");
    Function<Code, Handle, uint32_t*> GetPlayedFrames = Find("HW_GetPlayedFrames");

    Function<Code, Handle> PlaySound = Find("HW_PlaySound");
    Function<Code, Handle> StopSound = Find("HW_StopSound");
    Function<Code, Handle, uint32_t> SetVolume = Find("HW_SetVolume");
    Function<Code, Handle, int32_t, uint32_t> SetDecoderAudioOutput = Find("SetDecoderAudioOutput");
    Function<Code, Handle, int32_t> SetAudioPreview = Find("HW_SetAudioPreview");

    Function<Code, Handle, int32_t*, int32_t*> GetPictureSize = Find("HW_GetPictureSize");
    Function<Code, Handle, uint8_t*, uint32_t> GetYV12Image = Find("HW_GetYV12Image");
    Function<Code, const uint8_t*, uint32_t, int32_t, int32_t, const char*, uint32_t> ConvertToBmpFile =
        Find("HW_ConvertToBmpFile");
    Function<Code, Handle, DrawCallback, void*> RegisterDrawFun = Find("HW_RegisterDrawFun");
    Function<Code, Handle> StopRegisterDrawFun = Find("HW_StopRegisterDrawFun");
};

using CardLibrary = CompanionHold<CardLibTable>;

inline CardLibrary LoadCardLibrary() {
    return CompanionLibrary<CardLibTable>::Acquire();
}

// Null unless something else holds the library.
inline CardLibrary LoadedCardLibrary() {
    return CompanionLibrary<CardLibTable>::IfLoaded();
}

}  // namespace quorvex
