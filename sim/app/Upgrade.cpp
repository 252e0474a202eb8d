/*
 * Reads an upload block by block, sends the percentage taken after each block, and a closing
 * packet once the announced length is in.
 */
#include <algorithm>

#include "sim/app/Family.h"

namespace quorvex::sim {
namespace {

// Takes any firmware, reports on it and keeps none of it.
void TakeFirmware(const Request&, Connection& link) {
    constexpr int kFinished = 1;
    constexpr int kProgress = 24;
    constexpr uint32_t kBlockSize = 32768;
    link.Reply();
    const Wire lengthWord = link.Read(4);
    if (lengthWord.size() < 4) return;
    const int64_t total = lengthWord.U32At(0);
    // The announced total counts its own 4-byte word, so 32772 means one full block, reported as
    // 100 percent.
    for (int64_t taken = 4; taken < total;) {
        const Wire block = link.Read(static_cast<size_t>(std::min<int64_t>(total - taken, kBlockSize)));
        if (block.empty()) return;
        taken += block.Size32();
        link.SendPacket(Words({kProgress, 0, taken * 100 / total}));
    }
    link.SendPacket(Words({kFinished}));
}

const Family kUpgrade([](Device& device) { device.On(0x30b00, TakeFirmware); });

}  // namespace
}  // namespace quorvex::sim
