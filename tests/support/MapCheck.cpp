#include "support/MapCheck.h"

#include <gtest/gtest.h>

#include "support/Wire.h"

namespace quorvex::test {
namespace {

struct Pass {
    Buffer bytes;
    Buffer record;
    uint32_t error = ZAFO_ERR_NONE;
    std::vector<WireAccess> trace;

    size_t OffsetOf(const WireAccess& access) const { return static_cast<size_t>(access.at - bytes.data()); }
};

Pass RunMap(const Converter& map, const DeviceFacts& device, bool isGet, const Buffer& source) {
    Pass pass{isGet ? source : Buffer(map.WireSize()), isGet ? Buffer(map.ClientSize()) : source};
    WireState state{.isGet = isGet, .device = device, .trace = &pass.trace};
    map.Run(pass.bytes, state, pass.record.data());
    pass.error = state.error;
    return pass;
}

// A get of the pattern with every head set right. One mended head may bring further ones to light.
Pass GetWithRightHeads(const Converter& map, const DeviceFacts& device, Wire bytes) {
    for (;;) {
        Pass pass = RunMap(map, device, true, bytes);
        for (const WireAccess& head : pass.trace) {
            if (head.kind != WireAccess::Head) continue;
            const size_t at = pass.OffsetOf(head);
            head.size == sizeof(uint16_t) ? bytes.U16(at, head.expected) : bytes.U32(at, head.expected);
        }
        if (bytes == pass.bytes) return pass;
    }
}

// Small values come as bytes and as words, to reach the members of unions and to pass range checks.
std::vector<Wire> Patterns(size_t size) {
    constexpr uint8_t kLargestTag = 9;
    std::vector<Wire> patterns{Pattern(size), Wire(size, 0xFF)};
    for (uint8_t value = 1; value <= kLargestTag; ++value) {
        patterns.emplace_back(size, value);
        Wire& words = patterns.emplace_back(size);
        for (size_t at = sizeof(uint32_t) - 1; at < size; at += sizeof(uint32_t)) {
            words[at] = value;
        }
    }
    patterns.emplace_back(size);
    // The version word that a video trigger must carry.
    if (size >= 2 * sizeof(uint32_t)) patterns.emplace_back(size).U32(sizeof(uint32_t), 0x20000);
    return patterns;
}

// How each byte was touched, or nothing.
std::vector<const WireAccess*> ExpectNoOverlap(const Pass& pass) {
    std::vector<const WireAccess*> owners(pass.bytes.size());
    for (const WireAccess& access : pass.trace) {
        for (size_t at = pass.OffsetOf(access), end = at + access.size; at < end; ++at) {
            if (std::exchange(owners[at], &access)) {
                ADD_FAILURE() << "two fields share byte " << at;
                return owners;
            }
        }
    }
    return owners;
}

void ExpectCarried(const Pass& get, const Pass& set) {
    const auto read = ExpectNoOverlap(get);
    const auto written = ExpectNoOverlap(set);
    if (get.error != ZAFO_ERR_NONE || set.error != ZAFO_ERR_NONE) return;
    const auto exact = [](const WireAccess* access) {
        return access && access->kind != WireAccess::Translated;
    };
    for (size_t at = 0; at < read.size(); ++at) {
        if (exact(read[at]) && exact(written[at]) && get.bytes[at] != set.bytes[at]) {
            FAIL() << "byte " << at << " did not come back";
        }
    }
}

}  // namespace

void ExpectSoundMap(const Converter& map, const DeviceFacts& device) {
    for (const Wire& pattern : Patterns(map.WireSize())) {
        const Pass get = GetWithRightHeads(map, device, pattern);
        const Pass set = RunMap(map, device, false, get.record);
        ASSERT_NE(get.error, ZAFO_ERR_INTERNAL) << "a get leaves the record";
        ASSERT_NE(set.error, ZAFO_ERR_INTERNAL) << "a set leaves the record";
        ExpectCarried(get, set);
        if (testing::Test::HasFailure()) return;
    }
}

std::optional<Buffer> SampleWireRecord(const Converter& map, const DeviceFacts& device) {
    for (const Wire& pattern : Patterns(map.WireSize())) {
        const Pass get = GetWithRightHeads(map, device, pattern);
        if (get.error == ZAFO_ERR_NONE) return get.bytes;
    }
    return std::nullopt;
}

std::optional<Buffer> SampleClientRecord(const Converter& map, const DeviceFacts& device) {
    for (const Wire& pattern : Patterns(map.WireSize())) {
        const Buffer record = GetWithRightHeads(map, device, pattern).record;
        if (RunMap(map, device, false, record).error == ZAFO_ERR_NONE) return record;
    }
    return std::nullopt;
}

}  // namespace quorvex::test
