// The ways in which a decoder's requests begin with a channel.
#pragma once

#include "base/error/LastError.h"
#include "base/wire/DeviceRequest.h"

namespace quorvex {

// The 4-byte channel field: a word on a device that announces wide channel numbers, else a byte.
Buffer PutDecChannelField(const DeviceFacts& device, int32_t channel);

// A request that begins with the channel field.
inline DeviceRequest ChannelRequest(const Device& device, uint32_t command, int32_t channel) {
    DeviceRequest request(device, command);
    request.Append(PutDecChannelField(request.Facts(), channel));
    return request;
}

// One that begins with the channel's low byte and three zeros, on every device.
inline DeviceRequest ChannelByteRequest(const Device& device, uint32_t command, int32_t channel) {
    constexpr size_t kFieldWidth = 4;
    return DeviceRequest(device, command)
        .Append(ByteWriter().U8(static_cast<uint8_t>(channel)).PadTo(kFieldWidth).View());
}
// A whole request that gives a channel one value, of which the low byte travels.
DeviceRequest ValueRequest(const Device& device, uint32_t command, int32_t channel, uint32_t value);

// A value that travels in the first of four bytes.
void ConvertByteValue(OnWire<4> wire, uint32_t& value);
// A word that reaches the caller as its bytes came.
void ConvertUnswappedWord(OnWire<4> wire, uint32_t& word);

// For the calls that notice a null output only after their command has gone out.
template <size_t Size, typename Record>
bool ReadThenStore(DeviceRequest request, RecordMap<Size, Record> map, Record* record,
                   ShortReply rule = ShortReply::Refused) {
    if (record) return request.Read(map, record, rule);
    if (!request.ReadUpTo(Size)) return Failure();
    return Fail(ZAFO_ERR_PARAMETER);
}

}  // namespace quorvex
