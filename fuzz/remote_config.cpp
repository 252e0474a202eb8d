// The first byte picks a remote-configuration command, and the rest is the packets of its link.
#include "module/longcfg/RemoteCommands.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

class CheckingSink final : public ResultSink {
public:
    CheckingSink(const Converter& result, size_t inputSize) : m_result(result), m_bytesLeft(inputSize) {}

    bool Queue(Bytes record) override {
        fuzz::Check(record.size() == m_result.ClientSize(), "the ring holds whole records");
        fuzz::Check(m_bytesLeft >= m_result.WireSize(), "no more records than came");
        m_bytesLeft -= m_result.WireSize();
        return true;
    }
    void CallGeneral(uint32_t type, const void* buffer, size_t length) override {
        // A status may be a number in place of a pointer.
        if (type == LONGCFG_CB_STATUS) return;
        const Bytes bytes = BytesAt(buffer, length);
        m_lastData.assign(bytes.begin(), bytes.end());
    }

    int32_t SessionId() const override { return 0; }
    void SetState(uint32_t) override {}
    void Finish(std::optional<uint32_t>, bool) override {}
    void Acknowledge(uint32_t) override {}
    bool HasGeneralCallback() const override { return true; }
    bool HasGpsCallback() const override { return false; }
    void CallState(uint32_t) override {}
    void CallGps(uint32_t, Bytes) override {}

private:
    const Converter& m_result;
    size_t m_bytesLeft;
    Buffer m_lastData;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader input(Bytes(data, size));
    const RemoteCommand& command = AllRemoteCommands()[input.U8() % AllRemoteCommands().size()];
    CheckingSink sink(command.result, size);
    while (input.Remaining() > 0) {
        const size_t length = ByteReader(input.Rest()).U32();
        // A copy, so that the sanitizer sees where the packet ends.
        const Bytes packet = input.Take(length > 0 ? length : 1);
        if (!LongCfgDispatch(command, sink, Buffer(packet.begin(), packet.end()))) return 0;
    }
    command.handler(sink, command.result, nullptr);
    return 0;
}
