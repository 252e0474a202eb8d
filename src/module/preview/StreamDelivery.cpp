#include "module/preview/StreamDelivery.h"

#include <utility>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "module/player/SaveFile.h"

namespace quorvex {
namespace {

using Carrier = StreamFormat::Carrier;

constexpr uint32_t kDeviceFormat = 2;

bool SpeaksPrivateProtocol(uint32_t protocol) {
    return protocol == 0x0F0F || protocol == 0xF1F1;
}

uint32_t DataTypeOf(Bytes packet) {
    if (packet.size() < 2) return ZAFO_STREAM_DATA;
    switch (packet[1] & 0x7F) {  // the payload type
    case 96: return ZAFO_STREAM_STANDARD_VIDEO;
    case 0:
    case 98: return ZAFO_STREAM_STANDARD_AUDIO;
    default: return ZAFO_STREAM_DATA;
    }
}

}  // namespace

bool StreamDelivery::SetRealDataCallBack(ZAFO_REAL_DATA_CALLBACK callback, void* user) {
    // The library is held from here on, so that a failure leaves the old callback in place.
    std::shared_ptr<CStreamConvert> libraryHold;
    if (callback && m_isStandard) {
        libraryHold = CStreamConvert::Create();
        if (!libraryHold) return Failure();
    }
    ++m_secondCallbackSerial;
    m_second.Set(callback, user);
    // Asked again, since the stream may have begun meanwhile.
    return !callback || !m_isStandard || CreateStreamConvert();
}

void StreamDelivery::SetStandardDataCallBack(ZAFO_REAL_DATA_CALLBACK callback, void* user) {
    m_standard.Set(callback, user);
}

bool StreamDelivery::Begin(const StreamFormat& format) {
    const bool pushed = format.carrier == Carrier::PushDatagrams;
    const bool passes = pushed || SpeaksPrivateProtocol(format.deviceProtocol);
    m_passesPrivateData = passes;
    if (!format.standard) {
        m_isStandard = false;
        m_standard.KeepHead({});
        for (StreamOutlet* outlet : {&m_first, &m_second}) {
            passes ? outlet->AnnounceHead(format.head) : outlet->KeepHead(format.head);
        }
        return true;
    }

    {
        const std::lock_guard lock(m_mutex);
        m_standardHead = format.head;
    }
    m_second.KeepHead({});
    m_isStandard = true;
    if (HasDataCallback() && !CreateStreamConvert()) return Failure();
    m_standard.AnnounceHead(format.head);
    if (passes && !pushed && format.carrier != Carrier::Rtsp) {
        m_first.Deliver(ZAFO_STREAM_HEADER, format.head);
        m_second.Deliver(ZAFO_STREAM_HEADER, format.head);
    }
    return true;
}

bool StreamDelivery::DeliverToBoth(Bytes block) {
    m_first.Deliver(ZAFO_STREAM_DATA, block);
    return m_second.Deliver(ZAFO_STREAM_DATA, block);
}

void StreamDelivery::ProcStandardData(Bytes packet) {
    m_standard.Deliver(DataTypeOf(packet), packet);
    if (!HasDataCallback()) return;
    if (const auto converter = RunningConverter()) converter->Convert(packet);
}

bool StreamDelivery::CreateStreamConvert() {
    auto converter =
        CStreamConvert::Create([this, owner = m_session.weak_from_this(),
                                serial = m_secondCallbackSerial.load()](Bytes data, bool isHeader) {
            if (const auto keptAlive = owner.lock()) MorvikDataCallBack(data, isHeader, serial);
        });
    if (!converter) return Failure();
    const std::lock_guard lock(m_mutex);
    if (!m_session.IsStopping()) m_nextConverter.swap(converter);
    return true;
}

std::shared_ptr<CStreamConvert> StreamDelivery::RunningConverter() {
    std::unique_lock lock(m_mutex);
    if (!m_nextConverter) return m_converter;
    std::shared_ptr<CStreamConvert> converter = std::exchange(m_nextConverter, nullptr);
    std::shared_ptr<CStreamConvert> previous = std::exchange(m_converter, converter);
    const Buffer head = m_standardHead;
    lock.unlock();

    // Its last output comes before the new header.
    previous.reset();
    if (IsHeadPresent(head)) converter->GreateHead(head, kDeviceFormat);
    return converter;
}

void StreamDelivery::DeleteStreamConvert() {
    std::shared_ptr<CStreamConvert> running;
    std::shared_ptr<CStreamConvert> next;
    const std::lock_guard lock(m_mutex);
    running.swap(m_converter);
    next.swap(m_nextConverter);
    if (running) LogDebug("[%d] DeleteStreamConvert", m_session.Handle());
}

void StreamDelivery::MorvikDataCallBack(Bytes data, bool isHeader, uint32_t serial) {
    const uint32_t type = isHeader ? ZAFO_STREAM_HEADER : ZAFO_STREAM_DATA;
    if (isHeader) LogDebug("[%d] MorvikDataCallBack type %u len %zu", m_session.Handle(), type, data.size());
    m_first.Deliver(type, data);
    // A callback that is newer than this converter has missed its header, and waits for the next.
    if (serial == m_secondCallbackSerial) m_second.Deliver(type, data);
}

}  // namespace quorvex
