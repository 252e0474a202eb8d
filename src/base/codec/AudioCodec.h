// The codecs as talk, broadcast and the application use them: one device frame a call, and failures
// in the last error. A missing codec or a short buffer gives ZAFO_ERR_PARAMETER, a failed creation
// ZAFO_ERR_OUT_OF_RESOURCES.
#pragma once

#include <quorvex/codec.h>

#include <memory>

#include "base/codec/G711.h"
#include "base/codec/G726.h"
#include "base/codec/g722/G722Decoder.h"
#include "base/codec/g722/G722Encoder.h"

namespace quorvex {

// The rate at which devices use G.722.1 and G.726.
inline constexpr int kDeviceBitRate = 16000;

// These two convert the whole input, whatever its length.
bool AudioEncodeG711(G711Law law, Bytes pcm, MutableBytes frame);
bool AudioDecodeG711(G711Law law, Bytes frame, MutableBytes pcm);

std::unique_ptr<G722Encoder> AudioCreateG722Encoder();
std::unique_ptr<G722Decoder> AudioCreateG722Decoder(int bitRate = kDeviceBitRate);
bool AudioEncodeG722(G722Encoder* encoder, Bytes pcm, MutableBytes frame);
bool AudioDecodeG722(G722Decoder* decoder, Bytes frame, MutableBytes pcm);

// The first frame of a stream needs `reset`.
std::unique_ptr<G726Encoder> AudioCreateG726Encoder();
std::unique_ptr<G726Decoder> AudioCreateG726Decoder();
bool AudioEncodeG726(G726Encoder* encoder, Bytes pcm, MutableBytes frame, bool reset);
bool AudioDecodeG726(G726Decoder* decoder, Bytes frame, MutableBytes pcm, bool reset);

}  // namespace quorvex
