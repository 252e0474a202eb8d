// A firmware pack is a row of parts, each for one family of devices and each behind a scrambled header.
#pragma once

#include <array>

#include "base/upload/UploadSource.h"
#include "jorm/crypto/Des.h"

namespace quorvex {

// What a device says about its family, and a part's header repeats. All zero when the device did not say.
using FirmwareIdentity = std::array<uint32_t, 3>;

struct FirmwareRange {
    uint32_t offset = 0;
    uint32_t length = 0;

    bool operator==(const FirmwareRange&) const = default;
};

// The part for the device, with its header; the whole file when it is no pack or has no such part.
// ZAFO_ERR_FILE_FORMAT for a header with impossible lengths, ZAFO_ERR_OPEN_FILE for one that can't be read.
std::optional<FirmwareRange> SelectFirmwarePart(UploadSource& file, const FirmwareIdentity& device,
                                                const CipherKey& key);

}  // namespace quorvex
