#include "base/wire/DeviceRequest.h"

#include "base/error/LastError.h"

namespace quorvex {

DeviceRequest::DeviceRequest(const Device& device, DeviceCommand command, CommandOptions options)
    : m_device(device), m_command(command), m_options(options) {}

const DeviceFacts& DeviceRequest::Facts() const {
    return m_device ? m_device->Facts() : AnyDevice();
}

DeviceRequest& DeviceRequest::Append(Bytes bytes) {
    m_body.insert(m_body.end(), bytes.begin(), bytes.end());
    return *this;
}

DeviceRequest& DeviceRequest::Records(const Converter& converter, Bytes records, size_t count) {
    if (m_error == ZAFO_ERR_NONE && !converter.ListToWire(records, count, m_body, Facts()))
        m_error = LastError();
    return *this;
}

bool DeviceRequest::Send() {
    if (m_error != ZAFO_ERR_NONE) return Fail(m_error);
    return SimpleCommandToDvr(*m_device, m_command, m_body, m_options);
}

bool DeviceRequest::Read(const Converter& converter, MutableBytes record, ShortReply rule) {
    if (m_error == ZAFO_ERR_NONE && record.size() < converter.ClientSize()) m_error = ZAFO_ERR_PARAMETER;
    auto reply = ReadUpTo(converter.WireSize());
    if (!reply) return Failure();
    if (rule == ShortReply::ZeroFilled) reply->resize(converter.WireSize());
    return converter.FromWire(*reply, record, Facts());
}

std::optional<Buffer> DeviceRequest::ReadUpTo(size_t limit, uint32_t* returnedLength) {
    if (m_error != ZAFO_ERR_NONE) return Fail(m_error);
    Buffer reply(limit);
    const auto length = SimpleCommandToDvr(*m_device, m_command, m_body, reply, returnedLength, m_options);
    if (!length) return Failure();
    reply.resize(*length);
    return reply;
}

}  // namespace quorvex
