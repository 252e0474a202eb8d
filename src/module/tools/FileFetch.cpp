#include "module/tools/FileFetch.h"

#include "base/error/LastError.h"
#include "jorm/WholeFile.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandGetPicture = 0x111149;

bool StoreLength(uint32_t* target, size_t length) {
    const auto word = static_cast<uint32_t>(length);
    CopyBytes(MutableBytesAt(target, sizeof word), BytesOf(word));
    return true;
}

}  // namespace

bool FetchToFile(const Device& device, DeviceCommand command, Bytes body, const std::string& path,
                 CommandOptions options) {
    const std::optional<Buffer> content = QueryDvr(device, command, body, options);
    if (!content) return Failure();
    switch (WriteWholeFile(path, *content)) {
    case WholeFileWrite::Written: return true;
    case WholeFileWrite::NotCreated: return Fail(ZAFO_ERR_CREATE_FILE);
    case WholeFileWrite::NotWritten: break;
    }
    return Fail(ZAFO_ERR_WRITE_FILE);
}

bool FetchToBuffer(const Device& device, DeviceCommand command, Bytes body, MutableBytes buffer,
                   uint32_t* length) {
    return SimpleCommandToDvr(device, command, body, buffer, length).has_value();
}

bool FetchLength(const Device& device, DeviceCommand command, Bytes body, uint32_t* length) {
    RECV_BUF reply;
    const bool answered = SendCommandUseHeartLink(device, command, body, reply);
    StoreLength(length, reply.length);
    return answered;
}

bool GetStoredPicture(const Device& device, std::string_view name, const std::string& path) {
    return FetchToFile(device, kCommandGetPicture, BytesOfText(name), path);
}

bool GetStoredPicture(const Device& device, std::string_view name, MutableBytes buffer, uint32_t* length) {
    // Unlike the files, a picture's length is given only with a success.
    const std::optional<Buffer> picture = QueryDvr(device, kCommandGetPicture, BytesOfText(name));
    if (!picture) return Failure();
    if (buffer.empty()) return StoreLength(length, picture->size());
    if (picture->empty() || picture->size() > buffer.size()) return Fail(ZAFO_ERR_BUFFER_TOO_SMALL);
    return StoreLength(length, CopyBytes(buffer, *picture));
}

}  // namespace quorvex
