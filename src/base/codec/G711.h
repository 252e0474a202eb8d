// ITU-T G.711: one byte for each sample, and no state.
#pragma once

#include "jorm/bytes/Bytes.h"

namespace quorvex {

enum class G711Law { Mu, A };

// Both convert as many samples as the two buffers hold.
void G711Encode(G711Law law, Bytes pcm, MutableBytes codes);
void G711Decode(G711Law law, Bytes codes, MutableBytes pcm);

}  // namespace quorvex
