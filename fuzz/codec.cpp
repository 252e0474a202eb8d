// The audio decoders on a device's frames, and the encoders on the same bytes as samples. The first byte
// picks one codec and rate, so that an input runs in a few milliseconds. G.711 must give back each code that
// it decoded, and G.722 as many samples as it encoded.
#include <algorithm>

#include "base/codec/AudioCodec.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr size_t kLongestInput = 1280;
constexpr size_t kGreatestExpansion = 16;
// Enough for the state that frames hand on; each costs a millisecond or two under the sanitizers.
constexpr size_t kMostDecodedBytes = 4 * g722::kLargestFrameBytes;

void RunG722(int bitRate, Bytes input) {
    const Bytes frames = input.first(std::min(input.size(), kMostDecodedBytes));
    Buffer output(kGreatestExpansion * input.size());
    fuzz::Check(G722Decoder::Create(bitRate)->Decode(frames, output).has_value(), "any bytes decode");
    const Bytes pcm = input.first(input.size() - input.size() % g722::kFramePcmBytes);
    const auto encoded = G722Encoder::Create(bitRate)->Encode(pcm, output);
    fuzz::Check(encoded.has_value(), "any samples encode");
    Buffer decoded(kGreatestExpansion * input.size());
    const auto samples = G722Decoder::Create(bitRate)->Decode(Bytes(output).first(*encoded), decoded);
    fuzz::Check(samples == pcm.size(), "the frames decode to as many samples as were encoded");
}

// Each code is a sample of its own, which encodes to the same code again; but for mu-law's negative zero.
void RunG711(G711Law law, Bytes codes) {
    constexpr uint8_t kMuLawNegativeZero = 0x7F;
    constexpr uint8_t kMuLawZero = 0xFF;
    Buffer pcm(codes.size() * 2);
    Buffer again(codes.size());
    G711Decode(law, codes, pcm);
    G711Encode(law, pcm, again);
    for (size_t i = 0; i < codes.size(); ++i) {
        const bool negativeZero = law == G711Law::Mu && codes[i] == kMuLawNegativeZero;
        fuzz::Check(again[i] == (negativeZero ? kMuLawZero : codes[i]),
                    "a code survives decoding and encoding");
    }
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
    constexpr int kG722Rates[] = {16000, 24000, 32000};
    constexpr int kG726Rates[] = {16000, 24000, 32000, 40000};
    constexpr G711Law kLaws[] = {G711Law::Mu, G711Law::A};
    constexpr size_t kChoices = std::size(kG722Rates) + std::size(kG726Rates) + 1 + std::size(kLaws);
    if (size == 0 || size > kLongestInput) return 0;
    const size_t choice = data[0] % kChoices;
    const Bytes input = BytesAt(data + 1, size - 1);
    if (choice < std::size(kG722Rates)) {
        RunG722(kG722Rates[choice], input);
    } else if (choice - std::size(kG722Rates) < std::size(kG726Rates)) {
        RunG726(kG726Rates[choice - std::size(kG722Rates)], input);
    } else if (choice == kChoices - std::size(kLaws) - 1) {
        uint8_t frame[ZAFO_G726_FRAME_SIZE];
        G726Encoder().Encode(input, frame, false);
    } else {
        RunG711(kLaws[kChoices - 1 - choice], input);
    }
    return 0;
}
