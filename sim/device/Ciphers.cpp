#include "sim/device/Ciphers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "ProtocolSettings.h"

namespace quorvex::sim {
namespace {

using Md5State = std::array<uint32_t, 4>;

// RFC 1321.
void Md5Block(Md5State& state, const Wire& block) {
    constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    auto [a, b, c, d] = state;
    for (size_t i = 0; i < 64; ++i) {
        const size_t round = i / 16;
        const uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const size_t words[] = {i, 5 * i + 1, 3 * i + 5, 7 * i};
        const auto sine =
            static_cast<uint32_t>(std::ldexp(std::abs(std::sin(static_cast<double>(i + 1))), 32));
        const uint32_t sum = a + mixes[round] + sine + block.LittleU32At(words[round] % 16 * 4);
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][i % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

// The tables of FIPS 46-3. Bits count from 1, the most significant first.
constexpr uint8_t kInitial[] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr uint8_t kChoice1[] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                                35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                                46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr uint8_t kChoice2[] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr uint8_t kPermutation[] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr int kKeyShifts[] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
// Each row of an S-box is sixteen hex digits.
constexpr uint64_t kBoxes[8][4] = {
    {0xE4D12FB83A6C5907, 0x0F74E2D1A6CB9538, 0x41E8D62BFC973A50, 0xFC8249175B3EA06D},
    {0xF18E6B34972DC05A, 0x3D47F28EC01A69B5, 0x0E7BA4D158C6932F, 0xD8A13F42B67C05E9},
    {0xA09E63F51DC7B428, 0xD709346A285ECBF1, 0xD6498F30B12C5AE7, 0x1AD069874FE3B52C},
    {0x7DE3069A1285BC4F, 0xD8B56F03472C1AE9, 0xA690CB7DF13E5284, 0x3F06A1D8945BC72E},
    {0x2C417AB6853FD0E9, 0xEB2C47D150FA3986, 0x421BAD78F9C5630E, 0xB8C71E2D6F09A453},
    {0xC1AF92680D34E75B, 0xAF427C9561DE0B38, 0x9EF528C3704A1DB6, 0x432C95FABE17608D},
    {0x4B2EF08D3C975A61, 0xD0B7491AE35C2F86, 0x14BDC37EAF680592, 0x6BD814A7950FE23C},
    {0xD2846FB1A93E50C7, 0x1FD8A374C56B0E92, 0x7B419CE206ADF358, 0x21E74A8DFC90356B}};

uint64_t Permute(uint64_t input, int width, std::span<const uint8_t> table) {
    uint64_t output = 0;
    for (const uint8_t bit : table) {
        output = output << 1 | (input >> (width - bit) & 1);
    }
    return output;
}

uint64_t UndoInitial(uint64_t input) {
    uint64_t output = 0;
    for (int i = 0; i < 64; ++i) {
        output |= (input >> (63 - i) & 1) << (64 - kInitial[i]);
    }
    return output;
}

std::array<uint64_t, 16> RoundKeys(uint64_t key) {
    constexpr uint64_t kHalf = 0xFFFFFFF;
    uint64_t halves = Permute(key, 64, kChoice1);
    std::array<uint64_t, 16> keys{};
    for (size_t round = 0; round < keys.size(); ++round) {
        const int shift = kKeyShifts[round];
        const auto rotate = [&](uint64_t half) { return (half << shift | half >> (28 - shift)) & kHalf; };
        halves = rotate(halves >> 28) << 28 | rotate(halves & kHalf);
        keys[round] = Permute(halves, 56, kChoice2);
    }
    return keys;
}

uint32_t Feistel(uint32_t half, uint64_t roundKey) {
    uint64_t output = 0;
    for (int box = 0; box < 8; ++box) {
        const uint64_t six = (std::rotl(half, 4 * box + 5) ^ roundKey >> (42 - 6 * box)) & 0x3F;
        const uint64_t row = kBoxes[box][(six >> 4 & 2) | (six & 1)];
        output = output << 4 | (row >> (60 - 4 * (six >> 1 & 0xF)) & 0xF);
    }
    return static_cast<uint32_t>(Permute(output, 32, kPermutation));
}

uint64_t Des(uint64_t block, uint64_t key, bool decrypt) {
    auto keys = RoundKeys(key);
    if (decrypt) std::reverse(keys.begin(), keys.end());
    block = Permute(block, 64, kInitial);
    for (const uint64_t roundKey : keys) {
        block = std::rotl(block, 32) ^ Feistel(static_cast<uint32_t>(block), roundKey);
    }
    return UndoInitial(std::rotl(block, 32));
}

}  // namespace

Wire Md5(const Wire& data) {
    Wire padded = Wire(data).U8(data.size(), 0x80);
    padded.resize((padded.size() + 8 + 63) / 64 * 64);
    padded.LittleU32(padded.size() - 8, data.size() * 8);
    Md5State state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (size_t offset = 0; offset < padded.size(); offset += 64) {
        Md5Block(state, padded.Slice(offset, 64));
    }
    return Wire()
        .LittleU32(0, state[0])
        .LittleU32(4, state[1])
        .LittleU32(8, state[2])
        .LittleU32(12, state[3]);
}

Wire HmacMd5(const Wire& key, const Wire& text, uint8_t innerPad, uint8_t outerPad) {
    const auto block = [&](uint8_t pad) {
        Wire padded = Wire(64).Put(0, key.size() > 64 ? Md5(key) : key);
        for (uint8_t& byte : padded) {
            byte ^= pad;
        }
        return padded;
    };
    return Md5(block(outerPad) + Md5(block(innerPad) + text));
}

Wire Encipher(const Wire& key, Wire data) {
    data.resize(std::max<size_t>((data.size() + 15) / 16, 1) * 16);
    for (size_t at = 0; at < data.size(); at += 16) {
        for (size_t pass = 0; pass < 3; ++pass) {
            if (pass > 0) data.Words(at + 4, {data.U32At(at + 8), data.U32At(at + 4)});
            for (const size_t half : {at, at + 8}) {
                data.U64(half, Des(data.U64At(half), key.U64At(pass % 2 * 8), pass == 1));
            }
        }
    }
    return data;
}

Wire LoginKey() {
    constexpr uint8_t kKey[] = QUORVEX_LOGIN_KEY;
    return {kKey, sizeof kKey};
}

Wire RegistrationKey() {
    constexpr uint8_t kKey[] = QUORVEX_BUILTIN_DECRYPT_KEY;
    return {kKey, sizeof kKey};
}

std::string HashLoginText(std::string_view text) {
    constexpr uint32_t kMultiplier = QUORVEX_LOGIN_HASH_MULTIPLIER;
    constexpr char kDigits[] = QUORVEX_LOGIN_HASH_DIGITS;
    if (text.empty()) return {};
    uint32_t sum = 0;
    for (uint32_t i = 1; i <= text.size(); ++i) {
        sum += static_cast<uint32_t>(static_cast<int8_t>(text[i - 1])) * i ^ i;
    }
    std::string hash = std::to_string(sum * kMultiplier);
    for (char& digit : hash) {
        digit = kDigits[digit - '0'];
    }
    return hash;
}

std::string Base64(const Wire& data) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t offset = 0; offset < data.size(); offset += 3) {
        const Wire group = data.Slice(offset, 3);
        const uint32_t bits = Wire(4).Put(0, group).U32At(0);
        for (size_t i = 0; i < 4; ++i) {
            text += i <= group.size() ? kAlphabet[bits >> (26 - 6 * i) & 0x3F] : '=';
        }
    }
    return text;
}

}  // namespace quorvex::sim
