/*
 * Answers a status query with one fixed-size record for each item it accepts, all the records
 * first and then one OK status for each.
 */
#include "sim/app/Family.h"

namespace quorvex::sim {
namespace {

constexpr size_t kCountSize = 4;
constexpr size_t kConditionSize = 72;
constexpr size_t kStatusSize = 20;
constexpr uint32_t kMostItems = 256;

// Every stream that is asked about records, whatever its name.
void TellRecordStatus(const Request& request, Connection& link) {
    const uint32_t asked = request.body.size() < kCountSize ? 0 : request.body.U32At(0);
    // A body of 148 bytes names (148 - 4) / 72 = 2 whole conditions. The inner minimum keeps a
    // body under 4 bytes from wrapping below zero.
    const size_t named = (request.body.size() - std::min(request.body.size(), kCountSize)) / kConditionSize;
    const uint32_t count = std::min<uint32_t>({asked, static_cast<uint32_t>(named), kMostItems});
    Wire records;
    Wire statuses;
    for (uint32_t item = 0; item < count; ++item) {
        records += Wire(kStatusSize).U32(0, kStatusSize);
        statuses += Words({kStatusOk});
    }
    link.Reply(records + statuses);
}

const Family kStream([](Device& device) { device.On(0x116021, TellRecordStatus); });

}  // namespace
}  // namespace quorvex::sim
