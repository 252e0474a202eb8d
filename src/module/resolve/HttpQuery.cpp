#include "module/resolve/HttpQuery.h"

#include <quorvex/resolve.h>

#include <charconv>

#include "base/protocol/ICommandInterface.h"

namespace quorvex {
namespace {

constexpr size_t kMaxReply = 2048;

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

std::string BuildRequest(const JORM_ADDR_T& server, const DeviceKey& device) {
    const bool bySerial = !device.serial.empty();
    const std::string action = bySerial ? "queryDeviceInfoBySerial" : "queryDeviceInfoByNickName";
    const std::string attribute =
        bySerial ? "serial =\"" + EscapeXml(device.serial) : "nickname=\"" + EscapeXml(device.name);
    const std::string body =
        R"(<?xml version="1.0" encoding="UTF-8"?><request )" + attribute + R"(" version="1.0"></request>)";
    return "POST /deviceService/" + action + ".do HTTP/1.1\r\nHost: " + JORM_GetAddrString(server) +
           "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

std::optional<std::string_view> TextBetween(std::string_view text, std::string_view open,
                                            std::string_view close) {
    const size_t start = text.find(open);
    const size_t end = text.find(close);
    if (end == text.npos || start > end) return std::nullopt;
    return text.substr(start, end - start).substr(open.size());
}

std::optional<uint16_t> ParsePort(std::string_view text) {
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return port;
}

std::optional<DeviceLocation> ParseResolveReply(std::string_view reply) {
    const size_t result = reply.find("<ret>");
    if (result == reply.npos) return Fail(ZAFO_ERR_DDNS_INTERNAL);
    if (reply.substr(result).starts_with("<ret>1")) return Fail(ZAFO_ERR_DDNS_UNREGISTERED);

    const auto address = TextBetween(reply, "<ip>", "</ip>");
    const auto port = ParsePort(TextBetween(reply, "<commport>", "</commport>").value_or(""));
    if (!address || address->size() >= ZAFO_RESOLVED_ADDRESS_SIZE || !port)
        return Fail(ZAFO_ERR_DDNS_INTERNAL);
    return DeviceLocation{std::string(*address), *port};
}

}  // namespace

std::optional<DeviceLocation> QueryResolveServerHttp(const JORM_ADDR_T& server, const DeviceKey& device) {
    Buffer text(kMaxReply);
    RECV_BUF reply{.buffer = text, .http = true};
    const LINK_HANDLE link = OpenCommandConnection({.deviceAddress = server});
    if (!link || !link->SendContentWithRecv(BytesOfText(BuildRequest(server, device)), reply))
        return Failure();
    return ParseResolveReply(TextOf(reply.Body()));
}

}  // namespace quorvex
