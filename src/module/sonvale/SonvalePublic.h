// The functions of the audio intercom library, which captures, codes and plays on threads of its own.
#pragma once

#include <quorvex/types.h>

#include "base/globalcontrol/CompanionLibrary.h"

namespace quorvex {

// Only the library knows what it holds.
struct SoundCardRecord {
    alignas(uint32_t) uint8_t bytes[220];
};

// Unless noted, a function answers 0 for a failure. One that the library lacks stays null.
struct SonvaleApi {
    static constexpr Companion kLibrary = Companion::Intercom;

    struct Audio {
        const uint8_t* data;
        uint32_t length;
    };
    struct DecodedAudio {
        Audio audio;
        uint32_t kind;  // 0 for the PCM of a frame
    };
    using AudioCallback = void(ZAFO_CALL*)(const Audio* audio, void* user);
    using DecodedCallback = void(ZAFO_CALL*)(const DecodedAudio* decoded, void* user);
    template <typename... Arguments>
    using Function = int32_t(ZAFO_CALL*)(Arguments...);

    explicit SonvaleApi(const Library& library);

    Function<uint32_t*> getSoundCardNum;
    Function<uint32_t, SoundCardRecord*> getOneSoundCardInfo;  // cards count from 1; success is above 0
    Function<int32_t*, SoundCardRecord*> createCaptureHandle;
    Function<int32_t*, SoundCardRecord*> createPlayHandle;

    // These take a port first.
    Function<int32_t, uint32_t, AudioCallback, void*> registerOutputDataCallBack;
    Function<int32_t, AudioCallback, void*> registerCaptureDataCallBack;
    Function<int32_t, DecodedCallback, void*> registerDecodeDataCallBack;
    Function<int32_t, uint32_t> openStream;
    Function<int32_t, const uint8_t*, uint32_t> inputStreamData;
    Function<int32_t, float> setVolume;
    Function<int32_t> startCapture;
    Function<int32_t> stopCapture;
    Function<int32_t> releaseCaptureHandle;
    Function<int32_t> startPlay;
    Function<int32_t> stopPlay;
    Function<int32_t> releasePlayHandle;
    Function<int32_t> getLastError;  // answers the port's error code
};

uint32_t IntercomErrorToLastError(int32_t code);

}  // namespace quorvex
