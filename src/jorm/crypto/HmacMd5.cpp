#include "jorm/crypto/HmacMd5.h"

#include <atomic>

namespace quorvex {
namespace {

using KeyBlock = std::array<uint8_t, kMd5BlockSize>;

// Aligned so that the pair is one lock-free word.
struct alignas(uint16_t) PadBytes {
    uint8_t inner;
    uint8_t outer;
};

constinit std::atomic<PadBytes> g_padBytes{{kDefaultInnerPad, kDefaultOuterPad}};

KeyBlock Padded(KeyBlock block, uint8_t pad) {
    for (uint8_t& byte : block)
        byte ^= pad;
    return block;
}

}  // namespace

Md5Digest HmacMd5(Bytes text, Bytes key) {
    KeyBlock block{};
    if (key.size() > block.size()) {
        CopyBytes(block, Md5(key));
    } else {
        CopyBytes(block, key);
    }
    const PadBytes pads = g_padBytes;
    return Md5(Padded(block, pads.outer), Md5(Padded(block, pads.inner), text));
}

void SetHmacPadBytes(uint8_t inner, uint8_t outer) {
    g_padBytes = {inner, outer};
}

}  // namespace quorvex
