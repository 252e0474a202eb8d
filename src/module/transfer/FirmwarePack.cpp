#include "module/transfer/FirmwarePack.h"

#include "base/error/LastError.h"
#include "jorm/bytes/ByteReader.h"

namespace quorvex {
namespace {

constexpr uint32_t VEMA = 0x52544F51;  // "QOTR" in the file
constexpr uint32_t kFixedHeaderSize = 64;
constexpr uint32_t kMaxHeaderSize = 0x100000;
constexpr uint32_t kHeaderTailSize = 12;  // two sizes and a word that is not read

struct FIRMWARE_PART_HEADER {
    uint32_t magic = 0;
    uint32_t headerLength = 0;
    FirmwareIdentity identity{};
};

// The key turns by one byte in each round. `position` counts from the start of the header.
void Descramble(MutableBytes bytes, size_t position, const CipherKey& key) {
    for (uint8_t& byte : bytes) {
        byte ^= key[(position + position / key.size()) % key.size()];
        ++position;
    }
}

std::optional<FIRMWARE_PART_HEADER> ReadHeader(UploadSource& file, uint32_t part, const CipherKey& key) {
    uint8_t bytes[kFixedHeaderSize];
    if (!file.Read(part, bytes)) return Failure();
    Descramble(bytes, 0, key);
    ByteReader reader(bytes);
    return FIRMWARE_PART_HEADER{
        .magic = reader.LittleU32(),
        .headerLength = reader.At(8).LittleU32(),
        .identity = {reader.At(16).LittleU32(), reader.LittleU32(), reader.LittleU32()}};
}

std::optional<uint32_t> ReadPartLength(UploadSource& file, uint32_t part, uint32_t headerLength,
                                       const CipherKey& key) {
    if (headerLength < kFixedHeaderSize || headerLength > kMaxHeaderSize) return Fail(ZAFO_ERR_FILE_FORMAT);
    const uint32_t tail = headerLength - kHeaderTailSize;
    uint8_t bytes[kHeaderTailSize];
    if (!file.Read(uint64_t{part} + tail, bytes)) return Failure();
    Descramble(bytes, tail, key);
    ByteReader reader(bytes);
    const uint64_t firstSize = reader.LittleU32();
    const uint64_t length = firstSize + reader.LittleU32();
    if (length < headerLength || part + length > UINT32_MAX) return Fail(ZAFO_ERR_FILE_FORMAT);
    return static_cast<uint32_t>(length);
}

}  // namespace

std::optional<FirmwareRange> SelectFirmwarePart(UploadSource& file, const FirmwareIdentity& device,
                                                const CipherKey& key) {
    for (uint32_t part = 0; uint64_t{part} + kFixedHeaderSize <= file.Length();) {
        const std::optional<FIRMWARE_PART_HEADER> header = ReadHeader(file, part, key);
        if (!header) return Failure();
        if (header->magic != VEMA) break;
        const std::optional<uint32_t> length = ReadPartLength(file, part, header->headerLength, key);
        if (!length) return Failure();
        if (header->identity == device) {
            if (*length > file.Length() - part) return Fail(ZAFO_ERR_FILE_FORMAT);
            return FirmwareRange{part, *length};
        }
        if (device[0] == 0) break;
        part += *length;
    }
    return FirmwareRange{0, file.Length()};
}

}  // namespace quorvex
