#include "module/config/decoder/DecoderRequest.h"

namespace quorvex {
namespace {

bool HasWideChannels(const DeviceFacts& device) {
    constexpr uint8_t kWideChannels = 0x40;
    return (device.info.capability & kWideChannels) != 0;
}

Buffer ByteField(uint32_t value, size_t width) {
    return ByteWriter().U8(static_cast<uint8_t>(value)).PadTo(width).Take();
}

}  // namespace

Buffer PutDecChannelField(const DeviceFacts& device, int32_t channel) {
    return HasWideChannels(device) ? ByteWriter().I32(channel).Take()
                                   : ByteField(static_cast<uint32_t>(channel), 4);
}

DeviceRequest ValueRequest(const Device& login, uint32_t command, int32_t channel, uint32_t value) {
    DeviceRequest request(login, command);
    if (HasWideChannels(request.Facts())) return request.Word(channel).Append(ByteField(value, 4));
    return request.Append(ByteField(static_cast<uint32_t>(channel), 2)).Append(ByteField(value, 2));
}

void ConvertUnswappedWord(OnWire<4> wire, uint32_t& word) {
    wire.Raw(0, word);
}

void ConvertByteValue(OnWire<4> wire, uint32_t& value) {
    wire.As<uint8_t>(0, value);
}

}  // namespace quorvex
