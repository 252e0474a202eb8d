#include "module/tools/DeviceActions.h"

#include <new>

#include "base/protocol/Versions.h"
#include "base/sdklog/SdkLog.h"
#include "base/upload/UploadSource.h"
#include "base/wire/DeviceRequest.h"
#include "jorm/Types.h"
#include "module/tools/FileFetch.h"
#include "module/tools/ToolRecords.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandGetAlarmOut = 0x30402;
constexpr uint32_t kCommandGetAlarmOutV30 = 0x111010;
constexpr uint32_t kCommandSendPictures = 0x140008;
constexpr DeviceCommand kCommandSetConfigFile{
    0x20A01, {.pace = Pace::Slower, .fileVerdictWaitMs = kConfigFileVerdictWaitMs}};
constexpr uint32_t kCommandCustomConfig = 0x215000;

constexpr struct {
    uint32_t code;
    uint32_t command;
} kLocalControls[] = {{5, 0x30303}, {6, 0x30304}, {7, 0x30306}, {8, 0x30305}, {18, 0x30308}, {19, 0x30307}};

// Words, and a block that may be too long for a request or for the memory.
std::optional<Buffer> BodyOf(std::initializer_list<uint32_t> words, Bytes block) {
    if (block.size() > UINT32_MAX - words.size() * sizeof(uint32_t)) return Fail(ZAFO_ERR_PARAMETER);
    try {
        ByteWriter body;
        for (const uint32_t word : words)
            body.U32(word);
        return body.Append(block).Take();
    } catch (const std::exception&) {
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
}

}  // namespace

std::optional<uint32_t> LocalPlaybackCommand(uint32_t code) {
    for (const auto& control : kLocalControls) {
        if (control.code == code) return control.command;
    }
    return Fail(ZAFO_ERR_PARAMETER);
}

bool GetAlarmOutputs(const Device& device, MutableBytes outputs) {
    if (device.Facts().version >= kDeviceVersion30 && outputs.size() == sizeof(ZAFO_DVR_ALARMOUT_STATUS_V30))
        return DeviceRequest(device, kCommandGetAlarmOutV30)
            .Read(kMap<ConvertAlarmOutputsV30>, outputs, ShortReply::ZeroFilled);
    return DeviceRequest(device, kCommandGetAlarmOut)
        .Read(kMap<ConvertAlarmOutputs>, outputs, ShortReply::ZeroFilled);
}

bool SendPictures(const Device& device, uint32_t count, const void* data, uint32_t width, uint32_t height) {
    const uint64_t wordsEach = uint64_t{width} * height + 2;
    if (count > UINT32_MAX / 2 / wordsEach) return Fail(ZAFO_ERR_PARAMETER);
    const auto length = static_cast<uint32_t>(count * wordsEach * 2);
    const auto body = BodyOf({count, width, height, length}, BytesAt(data, length));
    return body && SimpleCommandToDvr(device, kCommandSendPictures, *body);
}

bool StoreConfig(const Device& device, Bytes content) {
    if (!device.IsPushMode()) return SendFileCommandToDvr(device, kCommandSetConfigFile, content);
    const auto body = BodyOf({static_cast<uint32_t>(content.size())}, content);
    return body && SimpleCommandToDvr(device, kCommandSetConfigFile, *body);
}

std::optional<Buffer> LoadConfigFile(const std::string& path) {
    auto file = UploadSource::Open(path);
    if (!file) return Failure();
    Buffer content;
    // A file that the memory can't hold is an ordinary failure, not a fault of the library.
    try {
        content.resize(file->Length());
    } catch (const std::bad_alloc&) {
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
    if (!file->Read(0, content)) return Failure();
    return content;
}

bool CustomConfig(const Device& device, uint32_t command, Bytes input, MutableBytes output,
                  uint32_t* length) {
    const auto body = BodyOf({command}, input);
    if (!body && LastError() == ZAFO_ERR_OUT_OF_RESOURCES)
        LogError("ZAFO_DVR_CustomConfig alloc memory failed[syserr: %d]", JORM_GetLastError());
    return body && FetchToBuffer(device, kCommandCustomConfig, *body, output, length);
}

}  // namespace quorvex
