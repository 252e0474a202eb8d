#include "jorm/crypto/Secrets.h"

#include <charconv>
#include <mutex>

#include "jorm/Time.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"
#include "jorm/crypto/Base64.h"
#include "jorm/crypto/HmacMd5.h"
#include "jorm/crypto/ProtocolConstants.h"

namespace quorvex {
namespace {

constexpr int64_t kKeyBlockLifeSeconds = 60;
constexpr size_t kKeyBlockTimeDigits = 10;

struct LoginKey {
    std::mutex mutex;
    CipherKey bytes = kProtocolConstants.loginKey;
};

LoginKey& TheLoginKey() {
    static auto* const key = new LoginKey;
    return *key;
}

Buffer Encrypt(const CipherKey& key, Bytes data) {
    static constexpr uint8_t kEmptyBlock[kCipherBlockSize] = {};
    return DesContext(key, DesContext::Mode::Encrypt).Apply(data.empty() ? kEmptyBlock : data);
}

// Each pair of words, up to the first zero word, hides four characters of a Base64 text.
std::optional<Buffer> DecodeKeyBlock(Bytes block) {
    ByteReader words(block);
    ByteWriter text;
    for (uint32_t pair = 0;; ++pair) {
        const uint32_t salt = words.LittleU32();
        const uint32_t value = words.LittleU32();
        if (salt == 0 || value == 0) return Base64Decode(TextOf(text.View()));
        text.LittleU32(value - (salt & 0xffff) - pair);
    }
}

bool HasExpired(std::string_view issuedDigits) {
    int64_t issued = 0;
    std::from_chars(issuedDigits.data(), issuedDigits.data() + issuedDigits.size(), issued);
    return JORM_TimeToSec(JORM_TimeNow()) - issued > kKeyBlockLifeSeconds;
}

}  // namespace

std::string HashLoginString(std::string_view text) {
    if (text.empty()) return {};
    uint32_t sum = 0;
    uint32_t position = 0;
    for (const char character : text) {
        ++position;
        sum += (static_cast<uint32_t>(static_cast<int8_t>(character)) * position) ^ position;
    }
    std::string hash = std::to_string(sum * kProtocolConstants.loginHashMultiplier);
    for (char& digit : hash)
        digit = kProtocolConstants.loginHashDigits[digit - '0'];
    return hash;
}

Buffer EncryptByLoginKey(Bytes data) {
    LoginKey& key = TheLoginKey();
    const std::lock_guard lock(key.mutex);
    return Encrypt(key.bytes, data);
}

Buffer EncryptByBuiltinKey(Bytes data) {
    return Encrypt(kProtocolConstants.builtinEncryptKey, data);
}

std::optional<Buffer> DecryptByBuiltinKey(Bytes blocks) {
    if (blocks.size() % kCipherBlockSize != 0) return std::nullopt;
    return DesContext(kProtocolConstants.builtinDecryptKey, DesContext::Mode::Decrypt).Apply(blocks);
}

bool InstallLoginKey(Bytes block) {
    if (block.size() != kLoginKeyBlockSize) return false;
    const std::optional<Buffer> decoded = DecodeKeyBlock(block);
    if (!decoded) return false;

    ByteReader reader(*decoded);
    const Bytes newKey = reader.At(1).Take(sizeof(CipherKey));
    const std::string_view issued = reader.At(17).Text(kKeyBlockTimeDigits);
    const uint8_t innerPad = reader.At(29).U8();
    const uint8_t outerPad = reader.At(30).U8();
    if (!reader.Ok() || HasExpired(issued)) return false;

    LoginKey& key = TheLoginKey();
    const std::lock_guard lock(key.mutex);
    CopyBytes(key.bytes, newKey);
    SetHmacPadBytes(innerPad, outerPad);
    return true;
}

void SetLoginKeyFirstByte(uint8_t value) {
    LoginKey& key = TheLoginKey();
    const std::lock_guard lock(key.mutex);
    key.bytes[0] = value;
}

void ScrambleBuffer(MutableBytes buffer) {
    const auto& mask = kProtocolConstants.scrambleMask;
    const size_t wholeWords = buffer.size() - buffer.size() % mask.size();
    for (size_t i = 0; i < wholeWords; ++i)
        buffer[i] ^= mask[i % mask.size()];
}

}  // namespace quorvex
