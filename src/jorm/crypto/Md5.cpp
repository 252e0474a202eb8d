#include "jorm/crypto/Md5.h"

#include <bit>

#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"
#include "jorm/crypto/Wipe.h"

namespace quorvex {
namespace {

constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

void AddPendingBlock(MD5Context& context) {
    ByteReader reader(context.pending);
    uint32_t words[16];
    for (uint32_t& word : words)
        word = reader.LittleU32();

    auto [a, b, c, d] = context.chain;
    for (size_t step = 0; step < 64; ++step) {
        const size_t round = step / 16;
        uint32_t sum = a + kSines[step];
        switch (round) {
        case 0: sum += ((b & c) | (~b & d)) + words[step]; break;
        case 1: sum += ((b & d) | (c & ~d)) + words[(5 * step + 1) % 16]; break;
        case 2: sum += (b ^ c ^ d) + words[(3 * step + 5) % 16]; break;
        default: sum += (c ^ (b | ~d)) + words[7 * step % 16]; break;
        }
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[round][step % 4]);
    }
    context.chain = {context.chain[0] + a, context.chain[1] + b, context.chain[2] + c, context.chain[3] + d};
}

}  // namespace

void MD5Init(MD5Context& context) {
    context = {.chain = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}};
}

void MD5Update(MD5Context& context, Bytes data) {
    while (!data.empty()) {
        const auto used = static_cast<size_t>(context.byteCount % kMd5BlockSize);
        const size_t taken = CopyBytes(MutableBytes(context.pending).subspan(used), data);
        context.byteCount += taken;
        data = data.subspan(taken);
        if (used + taken == kMd5BlockSize) AddPendingBlock(context);
    }
}

Md5Digest MD5Final(MD5Context& context) {
    const uint64_t bitCount = context.byteCount * 8;
    ByteWriter padding;
    padding.U8(0x80);
    while ((context.byteCount + padding.Size() + sizeof bitCount) % kMd5BlockSize != 0)
        padding.U8(0);
    padding.LittleU32(static_cast<uint32_t>(bitCount)).LittleU32(static_cast<uint32_t>(bitCount >> 32));
    MD5Update(context, padding.View());

    Md5Digest digest;
    for (size_t i = 0; i < digest.size(); ++i) {
        digest[i] = static_cast<uint8_t>(context.chain[i / 4] >> (i % 4 * 8));
    }
    return digest;
}

Md5Digest Md5(Bytes data, Bytes more) {
    MD5Context context;
    MD5Init(context);
    MD5Update(context, data);
    MD5Update(context, more);
    const Md5Digest digest = MD5Final(context);
    // The context still holds the end of the data, which may be a password.
    Wipe(MutableBytesOf(context));
    return digest;
}

}  // namespace quorvex
