#include "support/posix/MemoryScan.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "jorm/crypto/Wipe.h"

namespace quorvex::test {
namespace {

constexpr size_t kChunkSize = size_t{1} << 20;
// Larger regions are the sanitizers' shadow: reserved, never written by the library.
constexpr uintptr_t kMaxRegionSize = uintptr_t{1} << 32;
constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

struct Region {
    uintptr_t start;
    uintptr_t end;
};

std::vector<Region> ReadableRegions() {
    std::vector<Region> regions;
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return regions;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long long start = 0;
        unsigned long long end = 0;
        char perms[5] = {};
        if (std::sscanf(line, "%llx-%llx %4s", &start, &end, perms) != 3) continue;
        if (perms[0] != 'r' || std::strstr(line, "[vvar") || std::strstr(line, "[vsyscall]")) continue;
        if (end - start > kMaxRegionSize) continue;
        regions.push_back({static_cast<uintptr_t>(start), static_cast<uintptr_t>(end)});
    }
    std::fclose(maps);
    return regions;
}

// Mapped apart from the heap, so that the scan can leave out what it has read itself.
class ScanBuffer {
public:
    ScanBuffer()
        : m_bytes(static_cast<uint8_t*>(
              mmap(nullptr, kChunkSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {}
    ScanBuffer(const ScanBuffer&) = delete;
    ScanBuffer& operator=(const ScanBuffer&) = delete;
    ~ScanBuffer() {
        Wipe(View());
        munmap(m_bytes, kChunkSize);
    }

    MutableBytes View() const { return {m_bytes, kChunkSize}; }
    bool Holds(uintptr_t address) const {
        const auto start = reinterpret_cast<uintptr_t>(m_bytes);
        return address >= start && address < start + kChunkSize;
    }

private:
    uint8_t* const m_bytes;
};

}  // namespace

MaskedSecret MaskedSecret::Random(size_t length) {
    std::random_device seed;
    std::mt19937 random(seed());
    Buffer mask(length);
    Buffer masked(length);
    for (size_t i = 0; i < length; ++i) {
        mask[i] = static_cast<uint8_t>(random() % 255 + 1);
        masked[i] = static_cast<uint8_t>(kAlphabet[random() % (sizeof kAlphabet - 1)] ^ mask[i]);
    }
    return {std::move(mask), std::move(masked)};
}

void MaskedSecret::RevealInto(MutableBytes target) const {
    for (size_t i = 0; i < Size(); ++i)
        target[i] = m_masked[i] ^ m_mask[i];
    target[Size()] = 0;
}

bool MaskedSecret::MatchesAt(const uint8_t* bytes) const {
    for (size_t i = 0; i < Size(); ++i) {
        if ((bytes[i] ^ m_mask[i]) != m_masked[i]) return false;
    }
    return true;
}

void MaskedSecret::FindIn(Bytes chunk, uintptr_t address, std::vector<uintptr_t>& found) const {
    if (chunk.size() < Size()) return;
    const size_t last = chunk.size() - Size();
    // One character in the clear is no secret, and lets memchr do the walking.
    const auto first = static_cast<uint8_t>(m_masked[0] ^ m_mask[0]);
    for (size_t at = 0; at <= last;) {
        const void* hit = std::memchr(chunk.data() + at, first, last + 1 - at);
        if (!hit) return;
        at = static_cast<size_t>(static_cast<const uint8_t*>(hit) - chunk.data());
        if (MatchesAt(chunk.data() + at)) found.push_back(address + at);
        ++at;
    }
}

std::vector<uintptr_t> MaskedSecret::FindInProcess() const {
    std::vector<uintptr_t> found;
    const ScanBuffer buffer;
    const int memory = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (memory < 0) return found;
    for (const Region& region : ReadableRegions()) {
        for (uintptr_t at = region.start; at < region.end;) {
            const size_t wanted = std::min<uintptr_t>(kChunkSize, region.end - at);
            const ssize_t got = pread(memory, buffer.View().data(), wanted, static_cast<off_t>(at));
            if (got <= 0) break;
            FindIn(buffer.View().first(static_cast<size_t>(got)), at, found);
            // A secret may straddle two chunks.
            const size_t step = static_cast<size_t>(got) > Size() ? static_cast<size_t>(got) - Size() + 1 : 1;
            at += step;
        }
    }
    close(memory);
    std::erase_if(found, [&buffer](uintptr_t address) { return buffer.Holds(address); });
    return found;
}

}  // namespace quorvex::test
