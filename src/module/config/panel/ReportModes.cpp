#include "module/config/panel/ReportModes.h"

#include <algorithm>

#include "base/error/LastError.h"
#include "base/wire/DeviceRequest.h"
#include "module/config/panel/PanelRecords.h"

namespace quorvex {
namespace {

constexpr Converter kMode = kMap<ConvertAlarmHostReportMode>;
constexpr CommandOptions kOptions{.timeoutMs = 5000};
constexpr size_t kHeadSize = 4;
constexpr size_t kMaxModes = 255;

}  // namespace

bool GetReportModes(const Device& device, MutableBytes modes) {
    const size_t limit = kHeadSize + std::min(modes.size(), kMaxModes * kMode.WireSize());
    const auto reply = DeviceRequest(device, kCommandGetReportMode, kOptions).ReadUpTo(limit);
    if (!reply) return Failure();
    const size_t count = reply->empty() ? 0 : reply->front();
    if (modes.size() < count * kMode.ClientSize()) return Fail(ZAFO_ERR_BUFFER_TOO_SMALL);
    if (reply->size() < kHeadSize) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    return kMode.ListFromWire(Bytes(*reply).subspan(kHeadSize), count, modes);
}

std::optional<Buffer> ReportModesBody(uint32_t count, Bytes modes) {
    if (count > kMaxModes || modes.size() != count * kMode.ClientSize()) return Fail(ZAFO_ERR_PARAMETER);
    Buffer body(kHeadSize);
    body.front() = static_cast<uint8_t>(count);
    if (!kMode.ListToWire(modes, count, body)) return Failure();
    return body;
}

bool SetReportModes(const Device& device, Bytes body) {
    return SimpleCommandToDvr(device, kCommandSetReportMode, body, kOptions);
}

}  // namespace quorvex
