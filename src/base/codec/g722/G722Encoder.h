#pragma once

#include "base/codec/g722/Frame.h"

namespace quorvex {

// ITU-T G.722.1. One encoder serves one stream, since each frame overlaps the one before.
class G722Encoder {
public:
    // 16000, 24000 or 32000 bits a second.
    static std::optional<G722Encoder> Create(int bitRate);

    // Codes whole frames of 320 samples and returns the bytes written. Fails, with nothing done, for
    // a part of a frame or an output that is too short.
    std::optional<size_t> Encode(Bytes pcm, MutableBytes frames);

private:
    explicit G722Encoder(size_t frameBytes) : m_frameBytes(frameBytes) {}

    g722::Block Window(Bytes pcm);
    void EncodeFrame(Bytes pcm, MutableBytes frame);

    size_t m_frameBytes;
    g722::Block m_previous{};
};

}  // namespace quorvex
