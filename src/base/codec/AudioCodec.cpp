#include "base/codec/AudioCodec.h"

#include <new>

#include "base/error/LastError.h"

namespace quorvex {
namespace {

template <typename Codec>
std::unique_ptr<Codec> OnHeap(const std::optional<Codec>& codec) {
    std::unique_ptr<Codec> instance(codec ? new (std::nothrow) Codec(*codec) : nullptr);
    if (!instance) return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    return instance;
}

bool Accepted(bool argumentsWereGood) {
    if (!argumentsWereGood) return Fail(ZAFO_ERR_PARAMETER);
    return true;
}

}  // namespace

bool AudioEncodeG711(G711Law law, Bytes pcm, MutableBytes frame) {
    if (pcm.empty() || frame.size() < pcm.size() / kSampleBytes) return Fail(ZAFO_ERR_PARAMETER);
    G711Encode(law, pcm, frame);
    return true;
}

bool AudioDecodeG711(G711Law law, Bytes frame, MutableBytes pcm) {
    if (frame.empty() || pcm.size() / kSampleBytes < frame.size()) return Fail(ZAFO_ERR_PARAMETER);
    G711Decode(law, frame, pcm);
    return true;
}

std::unique_ptr<G722Encoder> AudioCreateG722Encoder() {
    return OnHeap(G722Encoder::Create(kDeviceBitRate));
}

std::unique_ptr<G722Decoder> AudioCreateG722Decoder(int bitRate) {
    return OnHeap(G722Decoder::Create(bitRate));
}

bool AudioEncodeG722(G722Encoder* encoder, Bytes pcm, MutableBytes frame) {
    return Accepted(encoder && pcm.size() == ZAFO_G722_PCM_SIZE && encoder->Encode(pcm, frame));
}

bool AudioDecodeG722(G722Decoder* decoder, Bytes frame, MutableBytes pcm) {
    return Accepted(decoder && frame.size() == ZAFO_G722_FRAME_SIZE && decoder->Decode(frame, pcm));
}

std::unique_ptr<G726Encoder> AudioCreateG726Encoder() {
    return OnHeap<G726Encoder>(G726Encoder());
}

std::unique_ptr<G726Decoder> AudioCreateG726Decoder() {
    return OnHeap(G726Decoder::Create(kDeviceBitRate));
}

bool AudioEncodeG726(G726Encoder* encoder, Bytes pcm, MutableBytes frame, bool reset) {
    return Accepted(encoder && encoder->Encode(pcm, frame, reset));
}

bool AudioDecodeG726(G726Decoder* decoder, Bytes frame, MutableBytes pcm, bool reset) {
    return Accepted(decoder && decoder->Decode(frame, pcm, reset));
}

}  // namespace quorvex
