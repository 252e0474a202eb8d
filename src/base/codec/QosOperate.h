// One client of the QoS library, which repairs a stream that arrives over UDP.
#pragma once

#include <quorvex/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

struct QosLibTable;

// A call that the library refuses sets the matching QoS error; a function that it lacks sets none.
// The callbacks run on the library's threads. The last reference may go anywhere, also inside them.
class CQosOperate {
public:
    using PacketCallback = std::function<void(Bytes)>;

    // The callback gets the bytes to send to the device. The client keeps the library loaded; an
    // absent library gives ZAFO_ERR_LOAD_TRANSFORM.
    static std::shared_ptr<CQosOperate> Create(PacketCallback sendFeedback);
    ~CQosOperate();

    bool SetQosMode(int32_t mode);
    // Set once, before the first packet. The callback gets the stream data.
    bool SetCbForRawData(PacketCallback rawData);
    bool AddPacket(Bytes packet);

    // Fills a record of the library's own.
    bool GetQosInfo(void* information);
    std::optional<std::string> GetErrorString(int32_t code);
    std::optional<uint32_t> GetVersion();

    void DropCallbacks();

    // The library may keep this record, and hands it back with each feedback packet.
    struct Parameters {
        void(ZAFO_CALL* sendFeedback)(int32_t client, const uint8_t* data, uint32_t size, const Parameters*);
        void* user;
        uint32_t words[9];
    };

private:
    static constexpr int32_t kNoClient = -1;

    CQosOperate(std::shared_ptr<const QosLibTable> library, PacketCallback sendFeedback);

    bool CreateClient();
    template <typename Function, typename... Arguments>
    bool Call(const char* name, Function function, Arguments... arguments);

    const std::shared_ptr<const QosLibTable> m_library;
    const int32_t m_feedbackNumber;
    const int32_t m_rawDataNumber;
    const Parameters m_parameters;
    int32_t m_client = kNoClient;
};

}  // namespace quorvex
