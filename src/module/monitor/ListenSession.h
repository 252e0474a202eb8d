// One listening server, and the way from its messages to the application.
#pragma once

#include <string>

#include "base/protocol/MonitorServer.h"
#include "module/messcallback/MsgCallBack.h"

namespace quorvex {

struct ListenParam {
    std::string address;
    uint16_t port = 0;
    ZAFO_MESSAGE_CALLBACK callback = nullptr;  // without one, alarms go to the library's message callback
    void* user = nullptr;
    MonitorOptions options = {};
};

class CListenSession : public std::enable_shared_from_this<CListenSession> {
public:
    explicit CListenSession(ListenParam param) : m_param(std::move(param)) {}

    bool StartListenServer();
    // Once, after a start that succeeded. It waits for the callbacks on other threads, so hold no lock.
    void StopListenServer();

    bool IsSameListenAddress(const ListenParam& other) const {
        return m_param.address == other.address && m_param.port == other.port;
    }

private:
    void ListenMessageProc(ListenMessage& message);
    void DeliverListenAlarm(const ALARM_MSG_HEADER& header, Bytes message);

    const ListenParam m_param;
    CallbackGate m_gate;  // so that a stop also ends the delivery of a frame with several records
    MonitorHandle m_server;
};

}  // namespace quorvex
