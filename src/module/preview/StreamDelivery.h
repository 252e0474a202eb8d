// Hands a live view's stream to the application's three data callbacks. A standard stream goes to the
// standard callback as it is, and to the other two converted into the device's own format.
#pragma once

#include "base/codec/StreamConvert.h"
#include "module/preview/PreviewPara.h"
#include "module/preview/StreamOutlet.h"

namespace quorvex {

// The setters are for any thread. The stream comes from one thread at a time.
class StreamDelivery {
public:
    explicit StreamDelivery(CBaseSession& session) : m_session(session) {}

    void SetStartCallBack(ZAFO_REAL_DATA_CALLBACK callback, void* user) { m_first.Set(callback, user); }
    bool SetRealDataCallBack(ZAFO_REAL_DATA_CALLBACK callback, void* user);
    void SetStandardDataCallBack(ZAFO_REAL_DATA_CALLBACK callback, void* user);
    bool IsStandard() const { return m_isStandard; }

    // Before the first block of each link. Fails when a converter is needed and can't be had.
    bool Begin(const StreamFormat& format);
    // A block in the device's own format, or one RTP packet. Inline, since every block of a live view
    // comes this way.
    void DeliverStreamData(Bytes block) {
        if (m_isStandard) return ProcStandardData(block);
        if (m_passesPrivateData) DeliverPrivateData(block);
    }
    // Whether the stream since Begin is a private one that the data callbacks get as it is.
    bool HandsOnAsItIs() const { return !m_isStandard && m_passesPrivateData; }
    // A block of such a stream; true. The second outlet is looked at before the first is called, so that a
    // stream that reaches one outlet ends in that outlet's call, by a jump: the block goes to the outlets
    // that were set as it came, as it takes a live view's other steps.
    bool DeliverPrivateData(Bytes block) {
        if (m_second.IsSet()) return DeliverToBoth(block);
        return m_first.Deliver(ZAFO_STREAM_DATA, block);
    }

    // Each call has the stream converted anew, from its next packet on.
    bool CreateStreamConvert();
    void DeleteStreamConvert();

private:
    void ProcStandardData(Bytes packet);
    [[gnu::noinline]] bool DeliverToBoth(Bytes block);
    std::shared_ptr<CStreamConvert> RunningConverter();
    void MorvikDataCallBack(Bytes data, bool isHeader, uint32_t serial);
    bool HasDataCallback() const { return m_first.IsSet() || m_second.IsSet(); }

    CBaseSession& m_session;
    StreamOutlet m_first{m_session};
    StreamOutlet m_second{m_session};
    StreamOutlet m_standard{m_session};
    std::atomic<bool> m_isStandard = false;
    std::atomic<bool> m_passesPrivateData = false;

    // A converter calls the application, which may ask for a new one. So only the stream's thread starts
    // and feeds one, with no lock held.
    std::mutex m_mutex;
    Buffer m_standardHead;
    std::shared_ptr<CStreamConvert> m_converter;
    std::shared_ptr<CStreamConvert> m_nextConverter;
    std::atomic<uint32_t> m_secondCallbackSerial = 0;
};

}  // namespace quorvex
