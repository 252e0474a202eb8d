#pragma once

#include <optional>

#include "companions/Control.h"

namespace quorvex::sim {

// The stream transport library. It opens no connection: the test plays the device. Its functions
// succeed (0) unless told otherwise, and sessions count from 0. A started session announces the stream
// header from its own thread.
class Cordane {
public:
    static constexpr const char* kName = "Cordane";
    static constexpr uint32_t kLibraryType = 3;

    static constexpr int32_t kDescribeMessage = 1;
    static constexpr int32_t kSsrcMessage = 11;
    static constexpr int32_t kHeartbeatTimeoutMessage = 62;

    virtual void Reset() = 0;
    // At first the bytes 1 to 40. With an empty one, sessions announce nothing.
    virtual void SetStreamHeader(const Block& header) = 0;

    // These two call back on the session's thread and return the callback's answer; none without
    // such a session. A null text is passed as a null pointer.
    virtual std::optional<int32_t> SendData(int32_t session, const Block& data) = 0;
    virtual std::optional<int32_t> Notify(int32_t session, int32_t message, const char* text) = 0;

    virtual void WriteLog(int32_t level, const char* text) = 0;

protected:
    ~Cordane() = default;
};

}  // namespace quorvex::sim
