#include "module/monitor/ListenSession.h"

#include "base/baseengine/ModuleRegistry.h"
#include "base/error/LastError.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/sdklog/SdkLog.h"
#include "module/monitor/ListenAlarms.h"
#include "module/monitor/ListenQuests.h"

namespace quorvex {

bool CListenSession::StartListenServer() {
    const int family = m_param.address.find(':') == std::string::npos ? kFamilyIPv4 : kFamilyIPv6;
    const std::optional<JORM_ADDR_T> address = JORM_MakeAddr(family, m_param.address, m_param.port);
    if (!address) {
        LogError("Listen ip or port error!");
        return Fail(ZAFO_ERR_PARAMETER);
    }
    const auto onMessage = [weak = weak_from_this()](ListenMessage& message) {
        if (const auto self = weak.lock()) self->ListenMessageProc(message);
    };
    m_server = StartMonitorServer(*address, onMessage, m_param.options);
    if (!m_server) {
        LogError("Start Monitor Server failed!");
        return Fail(ZAFO_ERR_LISTEN);
    }
    IncListenCounter();
    return true;
}

void CListenSession::StopListenServer() {
    m_gate.Close();
    StopMonitorServer(m_server);
    DecListenCounter();
}

void CListenSession::ListenMessageProc(ListenMessage& message) {
    if (message.error != ZAFO_ERR_NONE || message.data.empty()) return;
    if (message.isPush) return DispatchListenQuest(message);
    ProcessListenAlarm(message.data, message.peer,
                       {.deliver = [this](const ALARM_MSG_HEADER& header,
                                          Bytes alarm) { DeliverListenAlarm(header, alarm); },
                        .answer =
                            [&](Bytes answer) {
                                JORM_SendWithTimeOut(message.socket, answer,
                                                     GetGlobalCtrl().GetRecvTimeOut());
                            }});
}

void CListenSession::DeliverListenAlarm(const ALARM_MSG_HEADER& header, Bytes message) {
    m_gate.Run([&] {
        if (m_param.callback) {
            m_param.callback(header.command, &header.alarmer, message.data(),
                             static_cast<uint32_t>(message.size()), m_param.user);
        } else {
            GetMsgCallBackInstance().DeliverAlarmMessage(header, message);
        }
    });
}

}  // namespace quorvex
