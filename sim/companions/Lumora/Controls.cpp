// The functions that only answer.
#include "companions/Lumora/Ports.h"

namespace quorvex::sim {

// The path is recorded but not opened, so a file that does not exist succeeds too.
STAND_IN_API int32_t STAND_IN_CALL Vistel_OpenFile(int32_t port, const char* path) {
    return Record(__func__, kTrue, port, path);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_CloseFile(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_OpenStreamEx(int32_t port, const uint8_t* data, uint32_t size,
                                                       uint32_t bufferSize) {
    // The size is not passed on by itself, since the block shows it: 40 bytes and a buffer of
    // 2097152 on port 0 are recorded as "Vistel_OpenStreamEx(0, [40], 2097152)".
    return Record(__func__, kTrue, port, BlockAt(data, size), bufferSize);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_CloseStreamEx(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_InputAudioData(int32_t port, const uint8_t* data, uint32_t size) {
    // The bytes end up in the recorded call's data, where a test can compare them. They are not
    // passed to the port's decode callback.
    return Record(__func__, kTrue, port, BlockAt(data, size));
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_InputVideoData(int32_t port, const uint8_t* data, uint32_t size) {
    // Differs from the audio function only in the recorded name, which is how a test tells the two
    // kinds of input apart.
    return Record(__func__, kTrue, port, BlockAt(data, size));
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_ReversePlay(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_Pause(int32_t port, uint32_t paused) {
    // Calls with either flag share one name, so waiting for a number of calls counts both. The
    // argument in the recorded text tells them apart.
    return Record(__func__, kTrue, port, paused);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_Fast(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_Slow(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_OneByOne(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_OneByOneBack(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetPlayPos(int32_t port, float position) {
    // The position is not kept, so Vistel_GetPlayPos does not follow it; a test that needs the two
    // to agree has to script the other one.
    return Record(__func__, kTrue, port, position);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetPlayedTimeEx(int32_t port, uint32_t time) {
    // Likewise not kept: Vistel_GetPlayedTime still answers its own value afterwards.
    return Record(__func__, kTrue, port, time);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetVolume(int32_t port, uint32_t volume) {
    // Has no range check; the volume is recorded just as the caller gave it.
    return Record(__func__, kTrue, port, volume);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_PlaySound(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_PlaySoundShare(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_StopSoundShare(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_RefreshPlay(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetDisplayBuf(int32_t port, uint32_t count) {
    // Vistel_GetDisplayBuf does not report this count back.
    return Record(__func__, kTrue, port, count);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_ThrowBFrameNum(int32_t port, uint32_t count) {
    return Record(__func__, kTrue, port, count);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_CheckDiscontinuousFrameNum(int32_t port, int32_t on) {
    return Record(__func__, kTrue, port, on);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetDecodeFrameType(int32_t port, uint32_t type) {
    return Record(__func__, kTrue, port, type);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_ResetSourceBuffer(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_ResetBuffer(int32_t port, uint32_t type) {
    return Record(__func__, kTrue, port, type);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetOverlayMode(int32_t port, int32_t on, uint32_t colorKey) {
    return Record(__func__, kTrue, port, on, colorKey);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetDDrawDevice(int32_t port, uint32_t device) {
    // The device is not compared with Vistel_GetDDrawDeviceTotalNums, which answers 0 by default.
    return Record(__func__, kTrue, port, device);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_GetSystemTime(int32_t port, void* time) {
    return Record(__func__, kTrue, port, time);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_StopSound() {
    // Has no port, unlike Vistel_StopSoundShare, so the recorded call has no arguments to tell
    // which port was meant.
    return Record(__func__, kTrue);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_InitDDrawDevice() {
    return Record(__func__, kTrue);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_ReleaseDDrawDevice() {
    return Record(__func__, kTrue);
}

STAND_IN_API uint32_t STAND_IN_CALL Vistel_GetFileTime(int32_t port) {
    // From here on the default is 0 and stands for a value, not for failure. A test sets another
    // through Answer: 3600 for this name makes it return 3600.
    return Record(__func__, 0u, port);
}

STAND_IN_API uint32_t STAND_IN_CALL Vistel_GetPlayedTime(int32_t port) {
    return Record(__func__, 0u, port);
}

STAND_IN_API uint32_t STAND_IN_CALL Vistel_GetPlayedFrames(int32_t port) {
    // Independent of the played time and of the total below, so a test has to script figures that
    // fit together.
    return Record(__func__, 0u, port);
}

STAND_IN_API uint32_t STAND_IN_CALL Vistel_GetFileTotalFrames(int32_t port) {
    return Record(__func__, 0u, port);
}

STAND_IN_API uint32_t STAND_IN_CALL Vistel_GetDisplayBuf(int32_t port) {
    return Record(__func__, 0u, port);
}

STAND_IN_API uint32_t STAND_IN_CALL Vistel_GetSourceBufferRemain(int32_t port) {
    // Blocks given to the input functions do not raise this; it stays 0 until scripted.
    return Record(__func__, 0u, port);
}

STAND_IN_API uint32_t STAND_IN_CALL Vistel_GetSpecialData(int32_t port) {
    return Record(__func__, 0u, port);
}

STAND_IN_API uint32_t STAND_IN_CALL Vistel_GetLastError(int32_t port) {
    // Stays 0 after a scripted failure of another function, so a test that wants an error code
    // sets it here as well.
    return Record(__func__, 0u, port);
}

STAND_IN_API uint32_t STAND_IN_CALL Vistel_GetCaps() {
    return Record(__func__, 0u);
}

STAND_IN_API uint32_t STAND_IN_CALL Vistel_GetSdkVersion() {
    return Record(__func__, 0u);
}

STAND_IN_API uint32_t STAND_IN_CALL Vistel_GetDDrawDeviceTotalNums() {
    return Record(__func__, 0u);
}

// The answer is set in percent.
STAND_IN_API float STAND_IN_CALL Vistel_GetPlayPos(int32_t port) {
    // Scripted answers are integers and could not hold a fraction, hence the division: 25 comes
    // back as 0.25, in steps of 0.01.
    return Record(__func__, 0.0f, port) / 100;
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetSecretKey(int32_t port, int32_t type, const uint8_t* key,
                                                       uint32_t bits) {
    // The key's length comes in bits, so 128 gives a block of 16 bytes. The bits are recorded as
    // well because the division drops a remainder: 12 bits would show as 1 byte.
    return Record(__func__, kTrue, port, type, BlockAt(key, bits / 8), bits);
}

}  // namespace quorvex::sim
