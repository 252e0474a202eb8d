// "Convert, send one command, check the reply's length, convert back", for exports with a command of their
// own:
//
//     return DeviceRequest(device, kSetScale).Word(lChannel).Record(ConvertScale, lpScale).Send();
//     return DeviceRequest(device, kGetScale).Word(lChannel).Read(ConvertScale, lpScale);
//
// A null record is a parameter error. After any failure while building, nothing is sent.
#pragma once

#include "base/session/CommandRunner.h"
#include "base/usercontrol/Device.h"
#include "base/wire/Converter.h"

namespace quorvex {

// What becomes of a reply shorter than its record. A longer one is always ZAFO_ERR_BUFFER_TOO_SMALL.
enum class ShortReply { Refused, ZeroFilled };

class DeviceRequest {
public:
    DeviceRequest(const Device& device, DeviceCommand command, CommandOptions options = {});

    // A big-endian 32-bit word.
    template <std::integral Integer>
    DeviceRequest& Word(Integer value) {
        return Append(ByteWriter().U32(static_cast<uint32_t>(value)).View());
    }
    DeviceRequest& Append(Bytes bytes);

    template <size_t Size, typename Client>
    DeviceRequest& Record(RecordMap<Size, Client> map, const Client* record) {
        return Records(map, BytesAt(record, sizeof(Client)), 1);
    }
    DeviceRequest& Records(const Converter& converter, Bytes records, size_t count);

    // Each of these sends the request.

    bool Send();

    template <size_t Size, typename Client>
    bool Read(RecordMap<Size, Client> map, Client* record, ShortReply rule = ShortReply::Refused) {
        return Read(map, MutableBytesAt(record, sizeof(Client)), rule);
    }
    bool Read(const Converter& converter, MutableBytes record, ShortReply rule = ShortReply::Refused);

    // The bytes that came, for a reply of varying length. Their count also goes to `returnedLength`, after a
    // failure of the exchange too (SimpleCommandToDvr).
    std::optional<Buffer> ReadUpTo(size_t limit, uint32_t* returnedLength = nullptr);

    const DeviceFacts& Facts() const;

private:
    std::optional<Device> m_device;
    DeviceCommand m_command;
    CommandOptions m_options;
    Buffer m_body;
    uint32_t m_error = ZAFO_ERR_NONE;
};

}  // namespace quorvex
