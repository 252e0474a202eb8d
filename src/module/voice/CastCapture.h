// The one capture that feeds all devices of the broadcast.
#pragma once

#include <functional>
#include <memory>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// It runs for as long as it lives. Destroying it waits for the observer, unless called from there.
class CastCapture {
public:
    // Sees the audio before the devices get it. False: the capture is over, and they don't.
    using Observer = std::function<bool(Bytes audio)>;

    virtual ~CastCapture() = default;
};

// The observer gets each block of PCM.
std::unique_ptr<CastCapture> StartWaveCast(CastCapture::Observer observer);
// The observer gets each frame of each coding.
std::unique_ptr<CastCapture> StartIntercomCast(const CastCapture::Observer& observer);

}  // namespace quorvex
