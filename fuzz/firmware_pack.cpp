// The walk over the headers of a firmware pack. The key is zero, so that the fuzzer sees the fields as they
// are.
#include "module/transfer/FirmwarePack.h"
#include "support/HostileDevice.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UploadSource file(Buffer(data, data + size));
    for (const FirmwareIdentity& device : {FirmwareIdentity{1, 2, 3}, FirmwareIdentity{}}) {
        const std::optional<FirmwareRange> part = SelectFirmwarePart(file, device, CipherKey{});
        if (!part) continue;
        fuzz::Check(uint64_t{part->offset} + part->length <= size, "the part lies inside the file");
        fuzz::Check(part->length > 0 || size == 0, "something is sent");
    }
    return 0;
}
