#pragma once

#include "support/TempFolder.h"

namespace quorvex::test {

// While it lives, ALSA's default device is a pair of files, behind ALSA's real code.
class SoundFiles {
public:
    // A machine without a sound device.
    SoundFiles();
    // Every capture records this PCM from its start, at twice the real rate.
    explicit SoundFiles(std::span<const uint8_t> microphone);
    ~SoundFiles();

    // Complete once playback is closed; until then ALSA holds back the last 240 ms.
    Wire Played() const { return m_folder.Read("speaker.raw"); }

private:
    TempFolder m_folder;
};

}  // namespace quorvex::test
