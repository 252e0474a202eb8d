#include "module/config/decoder/DecoderStatus.h"

#include <quorvex/ability.h>
#include <quorvex/config.h>
#include <quorvex/decoder_ability.h>

#include <algorithm>

#include "base/error/LastError.h"
#include "base/protocol/Versions.h"
#include "base/usercontrol/UserCtrl.h"
#include "module/config/decoder/DecoderRequest.h"
#include "module/config/decoder/Resolution.h"
#include "module/config/decoder/StatusRecords.h"
#include "module/config/road/AbilityQuery.h"

namespace quorvex {
namespace {

using Status = ZAFO_DVR_MATRIX_DEVICE_STATUS_V41;

constexpr uint32_t kGetStatus = 0x40541;
constexpr uint32_t kGetStatusV41 = 0x111906;
constexpr size_t kEntries = std::extent_v<decltype(Status::struChannels)>;
constexpr size_t kWord = sizeof(uint32_t);

enum StatusCommand : uint32_t {
    kChannelStates = 9113,
    kOutputStates,
    kByteStates5124,
    kByteStates5156,
    kBitState
};

struct Outputs {
    std::vector<uint32_t> numbers;  // in the order of the status record's entries
    uint8_t vgaCount = 0;
    uint8_t bncCount = 0;
};

void AppendRange(std::vector<uint32_t>& numbers, uint32_t first, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i)
        numbers.push_back(first + i);
}

std::optional<Outputs> ReadOutputs(const Device& login) {
    const DeviceFacts& device = login.Facts();
    Outputs outputs;
    if (device.info.deviceType == kDeviceTypeWithOutputClasses) {
        ZAFO_DVR_INTERFACE_ABILITY ability{};
        if (!ReadAbility(login, ZAFO_ABILITY_DECODER_270, ability)) return Failure();
        for (const auto& group : ability.struInterfaces) {
            AppendRange(outputs.numbers, uint32_t{ability.byFirstOutput} + group.byOutputOffset,
                        group.byOutputCount);
        }
        return outputs;
    }
    ZAFO_DVR_DECODER_ABILITY ability{};
    if (!ReadAbility(login, ZAFO_ABILITY_DECODER, ability)) return Failure();
    for (const auto* group : {&ability.struVga, &ability.struBnc, &ability.struHdmi, &ability.struDvi}) {
        AppendRange(outputs.numbers, group->byFirstNumber, group->byCount);
    }
    outputs.vgaCount = ability.struVga.byCount;
    outputs.bncCount = ability.struBnc.byCount;
    return outputs;
}

// These two types report each BNC output at the place of its number, not right behind the VGA outputs.
void RegroupOutputs(const DeviceFacts& device, const Outputs& outputs, Status& status) {
    constexpr uint16_t kTypesWithGap[] = {27, 102};
    constexpr size_t kOlderEntries = 24;
    constexpr size_t kFirstBncEntry = kFirstBncOutput - 1;
    if (std::ranges::count(kTypesWithGap, device.info.deviceType) == 0) return;
    const Status reported = status;
    for (size_t i = 0; i < outputs.bncCount; ++i) {
        const size_t from = kFirstBncEntry + i;
        const size_t to = outputs.vgaCount + i;
        if (from < kOlderEntries && to < kOlderEntries) status.struOutputs[to] = reported.struOutputs[from];
    }
}

std::optional<Outputs> ReadStatus(const Device& login, Status& status) {
    const DeviceFacts& device = login.Facts();
    auto outputs = ReadOutputs(login);
    if (!outputs) return Failure();
    if (device.version >= kDeviceVersion41) {
        if (!DeviceRequest(login, kGetStatusV41).Read(ConvertMatrixDeviceStatusV41, &status))
            return Failure();
    } else {
        if (!DeviceRequest(login, kGetStatus).Read(ConvertDeviceStatus, &status)) return Failure();
        RegroupOutputs(device, *outputs, status);
    }
    for (size_t i = outputs->numbers.size(); i < kEntries; ++i)
        status.struOutputs[i].byField1 = ZAFO_OUTPUT_ABSENT;
    return outputs;
}

std::optional<uint32_t> ConditionAt(const CONFIG_PARAM& call, size_t index) {
    if (call.conditions.size() / kWord <= index) return Fail(ZAFO_ERR_PARAMETER);
    uint32_t word = 0;
    CopyBytes(MutableBytesOf(word), call.conditions.subspan(index * kWord));
    return word;
}

// Answers a list or count-all request. Entry i of the status has number `numbers[i]` and gives `item(i,
// number)`.
template <typename MakeItem>
bool ServeItems(const CONFIG_PARAM& call, std::vector<uint32_t> numbers, MakeItem item) {
    constexpr size_t kItem = sizeof(item(0, 0));
    numbers.resize(std::min(numbers.size(), kEntries));

    if (call.count == ZAFO_ALL_ITEMS) {
        // There must be room for a status word behind each item too, though none is written.
        const auto count = static_cast<uint32_t>(numbers.size());
        if (call.output.size() < kWord + count * (kItem + kWord)) return Fail(ZAFO_ERR_PARAMETER);
        CopyBytes(call.output, BytesOf(count));
        for (size_t i = 0; i < count; ++i)
            CopyBytes(call.output.subspan(kWord + i * kItem), BytesOf(item(i, numbers[i])));
        return true;
    }

    if (call.output.size() < call.count * kItem) return Fail(ZAFO_ERR_PARAMETER);
    ZeroBytes(call.output.first(call.count * kItem));
    for (size_t i = 0; i < call.count; ++i) {
        const auto wanted = ConditionAt(call, i);
        if (!wanted) return Failure();
        const auto entry = static_cast<size_t>(std::ranges::find(numbers, *wanted) - numbers.begin());
        const bool exists = entry < numbers.size();
        if (exists) CopyBytes(call.output.subspan(i * kItem), BytesOf(item(entry, *wanted)));
        if (call.statusList) call.statusList[i] = exists ? ZAFO_ERR_NONE : ZAFO_ERR_PARAMETER;
    }
    return true;
}

bool ServeBit(const CONFIG_PARAM& call, uint8_t bits) {
    const auto number = ConditionAt(call, 0);
    if (!number || *number < 1 || *number > 8 || call.output.size() < kWord) return Fail(ZAFO_ERR_PARAMETER);
    CopyBytes(call.output, BytesOf((uint32_t{bits} >> (*number - 1)) & 1U));
    return true;
}

}  // namespace

bool MatrixGetDeviceStatus(const Device& device, ZAFO_DVR_MATRIX_DEVICE_STATUS* status) {
    return ReadThenStore(DeviceRequest(device, kGetStatus), ConvertMatrixDeviceStatus, status);
}

bool MatrixGetDeviceStatusV41(const Device& login, Status* status) {
    if (!status) return Fail(ZAFO_ERR_PARAMETER);
    Status read;
    if (!ReadStatus(login, read)) return Failure();
    CopyBytes(MutableBytesAt(status, sizeof read), BytesOf(read));
    return true;
}

bool LacksDecoderStatusCommands(const DeviceFacts& device) {
    constexpr uint8_t kStatusCommands = 0x20;
    return (device.info.byte59 & kStatusCommands) == 0;
}

bool ServeOldDecoderCfg(const CONFIG_PARAM& call) {
    Status status;
    const auto outputs = ReadStatus(call.login, status);
    if (!outputs) return Failure();

    const STORED_DEVICE_INFO& info = call.Facts().info;
    const auto channels = [&](uint8_t count) {
        std::vector<uint32_t> numbers;
        AppendRange(numbers, info.firstChannel, count);
        return numbers;
    };
    switch (call.command) {
    case kChannelStates:
        return ServeItems(call, channels(info.channelCount), [&](size_t i, uint32_t number) {
            status.struChannels[i].dwChannel = number;
            return status.struChannels[i];
        });
    case kOutputStates:
        return ServeItems(call, outputs->numbers, [&](size_t i, uint32_t number) {
            status.struOutputs[i].dwOutput = number;
            return status.struOutputs[i];
        });
    case kByteStates5124:
        return ServeItems(call, channels(info.byte51),
                          [&](size_t i, uint32_t) { return uint32_t{status.byField5124[i]}; });
    case kByteStates5156:
        return ServeItems(call, channels(info.byte52),
                          [&](size_t i, uint32_t) { return uint32_t{status.byField5156[i]}; });
    case kBitState: return ServeBit(call, status.byField5188);
    default: return Fail(ZAFO_ERR_PARAMETER);
    }
}

}  // namespace quorvex
