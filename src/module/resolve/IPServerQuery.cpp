#include "module/resolve/IPServerQuery.h"

#include <quorvex/resolve.h>

#include "base/protocol/ICommandInterface.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {
namespace {

constexpr uint8_t kQueryLocation = 1;
constexpr uint8_t kQueryName = 2;
constexpr uint8_t kStatusLocation = 1;
constexpr uint8_t kStatusName = 3;

constexpr size_t kKindOffset = 12;
constexpr size_t kStatusOffset = 8;
constexpr size_t kDataOffset = 13;
constexpr size_t kMaxAnswer = 256;

// Each field travels behind its length.
Buffer BuildQuery(uint8_t kind, std::initializer_list<Bytes> fields) {
    ByteWriter data;
    data.U8(kind);
    for (const Bytes field : fields) {
        data.LittleU32(static_cast<uint32_t>(field.size())).Append(field);
    }
    const auto length = static_cast<uint32_t>(kKindOffset + data.Size());
    return ByteWriter().LittleU32(length).PadTo(kKindOffset).Append(data.View()).Take();
}

}  // namespace

Buffer BuildLocationQuery(const DeviceKey& device) {
    return BuildQuery(kQueryLocation, {BytesOfText(device.name), BytesOfText(device.serial), Bytes()});
}

Buffer BuildNameQuery(uint32_t networkOrderIPv4) {
    return BuildQuery(kQueryName, {BytesOf(networkOrderIPv4)});
}

std::optional<Buffer> QueryIPServer(const JORM_ADDR_T& server, Bytes query) {
    Buffer answer(kMaxAnswer);
    RECV_BUF reply{.buffer = answer, .hostOrderLength = true};
    const LINK_HANDLE link = OpenCommandConnection({.deviceAddress = server});
    if (!link || !link->SendContentWithRecv(query, reply)) return Failure();
    answer.resize(reply.Body().size());
    return answer;
}

std::optional<DeviceLocation> ParseLocationAnswer(Bytes answer) {
    ByteReader reader(answer);
    const uint8_t status = reader.At(kStatusOffset).U8();
    const Bytes address = reader.At(kDataOffset).Take(4);
    const uint16_t port = reader.LittleU16();
    if (!reader.Ok() || status != kStatusLocation) return Fail(ZAFO_ERR_RECEIVE);
    return DeviceLocation{JORM_InetNtop(kFamilyIPv4, address), port};
}

std::optional<std::string> ParseNameAnswer(Bytes answer) {
    ByteReader reader(answer);
    const uint8_t status = reader.At(kStatusOffset).U8();
    const std::string_view name = reader.At(kDataOffset).Text(ZAFO_RESOLVED_NAME_SIZE);
    if (!reader.Ok() || status != kStatusName) return Fail(ZAFO_ERR_DEVICE_FAILED);
    return std::string(name);
}

}  // namespace quorvex
