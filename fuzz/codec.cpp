// The audio decoders on a device's frames, and the encoders on the same bytes as samples.
#include "base/codec/AudioCodec.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr size_t kLongestInput = 1280;
constexpr size_t kGreatestExpansion = 16;

void RunG722(int bitRate, Bytes input) {
    Buffer output(kGreatestExpansion * input.size());
    fuzz::Check(G722Decoder::Create(bitRate)->Decode(input, output).has_value(), "any bytes decode");
    const Bytes pcm = input.first(input.size() - input.size() % g722::kFramePcmBytes);
    fuzz::Check(G722Encoder::Create(bitRate)->Encode(pcm, output).has_value(), "any samples encode");
}

// Never reset, so that it starts from a state that the recommendation does not cover.
void RunG726(int bitRate, Bytes input) {
    uint8_t pcm[ZAFO_G726_PCM_SIZE];
    G726Decoder decoder = *G726Decoder::Create(bitRate);
    while (decoder.Decode(input, pcm, false))
        input = input.subspan(decoder.FrameBytes());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kLongestInput) return 0;
    for (const int bitRate : {16000, 24000, 32000})
        RunG722(bitRate, BytesAt(data, size));
    for (const int bitRate : {16000, 24000, 32000, 40000})
        RunG726(bitRate, BytesAt(data, size));
    uint8_t frame[ZAFO_G726_FRAME_SIZE];
    G726Encoder().Encode(BytesAt(data, size), frame, false);
    return 0;
}
