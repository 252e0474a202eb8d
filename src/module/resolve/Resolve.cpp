#include "module/resolve/Resolve.h"

#include "base/error/LastError.h"
#include "base/usercontrol/DeviceAddress.h"
#include "module/resolve/HttpQuery.h"
#include "module/resolve/IPServerQuery.h"

namespace quorvex {
namespace {

constexpr uint16_t kHttpOnlyPort = 80;
constexpr uint16_t kBinaryOnlyPort = 7071;
constexpr size_t kMaxAddressText = 128;

std::optional<JORM_ADDR_T> ServerAddress(std::string_view text, uint16_t port) {
    if (text.size() > kMaxAddressText) return Fail(ZAFO_ERR_PARAMETER);
    const auto address = ResolveDeviceAddress(text, port);
    if (!address || JORM_GetAddrFamily(*address) != kFamilyIPv4) return Fail(ZAFO_ERR_PARAMETER);
    return address;
}

// In network order. A text that is neither a host name nor an IPv4 address is asked about as 0.
std::optional<uint32_t> DeviceIPv4(std::string_view text) {
    if (text.size() > kMaxAddressText || text.starts_with('0')) return Fail(ZAFO_ERR_PARAMETER);
    if (IsHostName(text)) {
        const auto resolved = ResolveDeviceAddress(text, 0);
        if (!resolved) return Failure();
        return JORM_GetAddr4(*resolved).value_or(0);
    }
    uint32_t address = 0;
    JORM_InetPton(kFamilyIPv4, text, MutableBytesOf(address));
    return address;
}

}  // namespace

std::optional<DeviceLocation> LocateDevice(std::string_view server, uint16_t port, const DeviceKey& device) {
    const auto address = ServerAddress(server, port);
    if (!address) return Failure();
    if (port != kHttpOnlyPort) {
        if (const auto answer = QueryIPServer(*address, BuildLocationQuery(device))) {
            return ParseLocationAnswer(*answer);
        }
        if (port == kBinaryOnlyPort) return Fail(ZAFO_ERR_RECEIVE);
    }
    return QueryResolveServerHttp(*address, device);
}

std::optional<std::string> NameDevice(std::string_view server, uint16_t port,
                                      std::string_view deviceAddress) {
    const auto address = ServerAddress(server, port);
    if (!address) return Failure();
    const auto device = DeviceIPv4(deviceAddress);
    if (!device) return Failure();
    const auto answer = QueryIPServer(*address, BuildNameQuery(*device));
    if (!answer) return Failure();
    return ParseNameAnswer(*answer);
}

}  // namespace quorvex
