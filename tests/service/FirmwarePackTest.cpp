#include "module/transfer/FirmwarePack.h"

#include "base/error/LastError.h"
#include "support/Expect.h"
#include "support/Wire.h"

namespace quorvex::test {
namespace {

constexpr CipherKey kKey = {0x11, 0x29, 0x35, 0x47, 0x5b, 0x6d, 0x73, 0x8f,
                            0x95, 0xa3, 0xb1, 0xc7, 0xd9, 0xe5, 0xfb, 0x0d};

struct Header {
    uint32_t family = 1;
    uint32_t size = 64;
    uint32_t statedSize = size;
    uint32_t firstSize = size;
    uint32_t secondSize = 100;
};

// A scrambled header and 100 bytes.
Wire PartWith(const Header& header) {
    Wire part = Wire(header.size).Text(0, "QOTR").LittleU32(8, header.statedSize);
    part.LittleU32(16, header.family).LittleU32(20, header.family * 2).LittleU32(24, header.family * 3);
    part.LittleU32(header.size - 12, header.firstSize).LittleU32(header.size - 8, header.secondSize);
    for (size_t i = 0; i < part.size(); ++i) {
        part[i] ^= kKey[(i % 16 + i / 16) % 16];
    }
    return part + Pattern(100);
}

std::optional<FirmwareRange> Select(const Wire& file, const FirmwareIdentity& device) {
    UploadSource source(file);
    return SelectFirmwarePart(source, device, kKey);
}

TEST(FirmwarePackTest, FindsThePartOfTheDeviceOrTakesTheWholeFile) {
    const Wire pack = PartWith({}) + PartWith({.family = 2, .size = 300}) + PartWith({.family = 3});
    const struct {
        const char* what;
        Wire file;
        FirmwareIdentity device;
        FirmwareRange expected;
    } cases[] = {
        {"first", pack, {1, 2, 3}, {0, 164}},
        {"long header", pack, {2, 4, 6}, {164, 400}},
        {"last", pack, {3, 6, 9}, {564, 164}},
        {"one word differs", pack, {2, 4, 7}, {0, 728}},
        {"unknown device, first part", PartWith({.family = 0}) + pack, {}, {0, 164}},
        {"unknown device, later part", pack + PartWith({.family = 0}), {}, {0, 892}},
        {"no pack", Pattern(500), {1, 2, 3}, {0, 500}},
        {"no second header", PartWith({}) + Pattern(90), {2, 4, 6}, {0, 254}},
        {"shorter than a header", pack.Slice(0, 63), {1, 2, 3}, {0, 63}},
        {"another's part is cut off", pack.Slice(0, 100), {2, 4, 6}, {0, 100}},
        {"empty", {}, {1, 2, 3}, {0, 0}},
    };
    for (const auto& [what, file, device, expected] : cases) {
        EXPECT_TRUE(Select(file, device) == expected) << what;
    }
}

TEST(FirmwarePackTest, RefusesImpossibleLengths) {
    for (const Header& header :
         {Header{.statedSize = 63}, Header{.statedSize = 0x100001},
          Header{.family = 5, .firstSize = 0, .secondSize = 0},
          Header{.family = 5, .firstSize = 0xFFFFFFFF, .secondSize = 165}, Header{.secondSize = 101}}) {
        EXPECT_FAILS(Select(PartWith(header), {1, 2, 3}), 39);
    }
    EXPECT_FAILS(Select(PartWith({.statedSize = 1000}), {1, 2, 3}), 35);
}

}  // namespace
}  // namespace quorvex::test
