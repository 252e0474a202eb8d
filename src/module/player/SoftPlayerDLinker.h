// The functions of the player library.
#pragma once

#include "base/companion/FunctionTable.h"

namespace quorvex {

struct PlayerLibTable : FunctionTable {
    static constexpr Companion kLibrary = Companion::Player;
    using FunctionTable::FunctionTable;

    using Bool = int32_t;
    using Port = int32_t;
    // Port, frame, size, frame information and two words of no use here.
    using DecodeCallback = Function<void, Port, const uint8_t*, int32_t, const void*, void*, void*>;
    // Port, picture, size, width, height, an unused word, frame type and another unused word.
    using DisplayCallback =
        Function<void, Port, const uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, void*>;
    // Port, device context, user data.
    using DrawCallback = Function<void, Port, void*, void*>;
    using FileEndCallback = Function<void, Port, void*>;
    // Picture, size, width, height, frame type, file name.
    using ConvertFunction = Function<Bool, const uint8_t*, uint32_t, int32_t, int32_t, int32_t, const char*>;
    // Port, target, its size, size written.
    using SnapshotFunction = Function<Bool, Port, uint8_t*, uint32_t, uint32_t*>;

    Function<uint32_t> GetCaps = Find("Vistel_GetCaps");
    Function<uint32_t> GetSdkVersion = Find("Vistel_GetSdkVersion");
    Function<uint32_t> GetDDrawDeviceTotalNums = Find("Vistel_GetDDrawDeviceTotalNums");
    Function<Bool> InitDDrawDevice = Find("Vistel_InitDDrawDevice");
    Function<Bool> ReleaseDDrawDevice = Find("Vistel_ReleaseDDrawDevice");
    Function<Bool, Port, uint32_t> SetDDrawDevice = Find("Vistel_SetDDrawDevice");
    Function<Bool, Port*> GetPort = Find("Vistel_GetPort");
    Function<Bool, Port> FreePort = Find("Vistel_FreePort");
    Function<uint32_t, Port> GetLastError = Find("Vistel_GetLastError");

    Function<Bool, Port, const char*> OpenFile = Find("Vistel_OpenFile");
    Function<Bool, Port, const uint8_t*, uint32_t, uint32_t> OpenStream = Find("Vistel_OpenStream");
    Function<Bool, Port, const uint8_t*, uint32_t, uint32_t> OpenStreamEx = Find("Vistel_OpenStreamEx");
    Function<Bool, Port> CloseFile = Find("Vistel_CloseFile");
    Function<Bool, Port> CloseStream = Find("Vistel_CloseStream");
    Function<Bool, Port> CloseStreamEx = Find("Vistel_CloseStreamEx");
    Function<Bool, Port, const uint8_t*, uint32_t> InputData = Find("Vistel_InputData");
    Function<Bool, Port, const uint8_t*, uint32_t> InputAudioData = Find("Vistel_InputAudioData");
    Function<Bool, Port, int32_t, const uint8_t*, uint32_t> SetSecretKey = Find("Vistel_SetSecretKey");
    Function<Bool, Port, uint32_t> SetStreamOpenMode = Find("Vistel_SetStreamOpenMode");
    Function<Bool, Port, uint32_t> SetDisplayBuf = Find("Vistel_SetDisplayBuf");
    Function<Bool, Port, uint32_t> ThrowBFrameNum = Find("Vistel_ThrowBFrameNum");
    Function<Bool, Port, uint32_t> SetDecodeFrameType = Find("Vistel_SetDecodeFrameType");
    Function<Bool, Port, uint32_t> ResetBuffer = Find("Vistel_ResetBuffer");
    Function<Bool, Port, Bool> CheckDiscontinuousFrameNum = Find("Vistel_CheckDiscontinuousFrameNum");
    Function<Bool, Port> ResetSourceBuffer = Find("Vistel_ResetSourceBuffer");
    Function<uint32_t, Port> GetDisplayBuf = Find("Vistel_GetDisplayBuf");
    Function<uint32_t, Port> GetSourceBufferRemain = Find("Vistel_GetSourceBufferRemain");

    Function<Bool, Port, Bool, uint32_t> SetOverlayMode = Find("Vistel_SetOverlayMode");
    Function<Bool, Port, ZAFO_HWND> Play = Find("Vistel_Play");
    Function<Bool, Port> Stop = Find("Vistel_Stop");
    Function<Bool, Port> Fast = Find("Vistel_Fast");
    Function<Bool, Port> Slow = Find("Vistel_Slow");
    Function<Bool, Port> OneByOne = Find("Vistel_OneByOne");
    Function<Bool, Port> OneByOneBack = Find("Vistel_OneByOneBack");
    Function<Bool, Port> ReversePlay = Find("Vistel_ReversePlay");
    Function<Bool, Port> RefreshPlay = Find("Vistel_RefreshPlay");
    Function<Bool, Port, uint32_t> Pause = Find("Vistel_Pause");
    Function<Bool, Port, uint32_t> SetPlayedTimeEx = Find("Vistel_SetPlayedTimeEx");
    Function<Bool, Port, float> SetPlayPos = Find("Vistel_SetPlayPos");
    Function<float, Port> GetPlayPos = Find("Vistel_GetPlayPos");
    Function<uint32_t, Port> GetFileTime = Find("Vistel_GetFileTime");
    Function<uint32_t, Port> GetFileTotalFrames = Find("Vistel_GetFileTotalFrames");
    Function<uint32_t, Port> GetPlayedTime = Find("Vistel_GetPlayedTime");
    Function<uint32_t, Port> GetPlayedFrames = Find("Vistel_GetPlayedFrames");
    Function<uint32_t, Port> GetSpecialData = Find("Vistel_GetSpecialData");
    Function<Bool, Port, void*> GetSystemTime = Find("Vistel_GetSystemTime");

    Function<Bool, Port> PlaySound = Find("Vistel_PlaySound");
    Function<Bool, Port> PlaySoundShare = Find("Vistel_PlaySoundShare");
    Function<Bool, Port> StopSoundShare = Find("Vistel_StopSoundShare");
    Function<Bool> StopSound = Find("Vistel_StopSound");
    Function<Bool, Port, uint32_t> SetVolume = Find("Vistel_SetVolume");

    Function<Bool, Port, DecodeCallback> SetDecCallBack = Find("Vistel_SetDecCallBack");
    Function<Bool, Port, DisplayCallback> SetDisplayCallBack = Find("Vistel_SetDisplayCallBack");
    Function<Bool, Port, DrawCallback, void*> RigisterDrawFun = Find("Vistel_RigisterDrawFun");
    Function<Bool, Port, FileEndCallback, void*> SetFileEndCallback = Find("Vistel_SetFileEndCallback");
    Function<Bool, Port, int32_t*, int32_t*> GetPictureSize = Find("Vistel_GetPictureSize");
    ConvertFunction ConvertToBmpFile = Find("Vistel_ConvertToBmpFile");
    ConvertFunction ConvertToJpegFile = Find("Vistel_ConvertToJpegFile");
    SnapshotFunction GetBMP = Find("Vistel_GetBMP");
    SnapshotFunction GetJPEG = Find("Vistel_GetJPEG");
};

using PlayerLibrary = CompanionHold<PlayerLibTable>;

inline PlayerLibrary LoadPlayerLibrary() {
    return CompanionLibrary<PlayerLibTable>::Acquire();
}

// Null unless something else holds the library.
inline PlayerLibrary LoadedPlayerLibrary() {
    return CompanionLibrary<PlayerLibTable>::IfLoaded();
}

}  // namespace quorvex
