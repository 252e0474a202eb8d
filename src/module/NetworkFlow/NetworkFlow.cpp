#include "module/NetworkFlow/NetworkFlow.h"

#include "base/sdklog/SdkLog.h"
#include "base/wire/Converter.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandNetworkFlow = 0x111145;

void ConvertFlowParam(OnWire<20> wire, ZAFO_DVR_NETWORK_FLOW_PARAM& param) {
    wire.SizeWord(param, kUncheckedHead);
    wire.At(4, param.dwField4);
    wire.At(8, param.dwField8);
}

}  // namespace

bool CNetworkFlowSession::Start(const ZAFO_DVR_NETWORK_FLOW_PARAM& param, ZAFO_NETWORK_FLOW_CALLBACK callback,
                                void* user) {
    m_onReport.Store(callback, user);
    const std::optional<Buffer> request = ToWire(ConvertFlowParam, param);
    return request && m_link.Open(kCommandNetworkFlow, *request) &&
           m_link.Receive({.onData = [this](Bytes packet) { OnReport(packet); },
                           .onLost = [this](uint32_t error) { OnLost(error); }});
}

void CNetworkFlowSession::OnReport(Bytes packet) {
    ByteReader reader(packet);
    const ZAFO_DVR_NETWORK_FLOW_REPORT report{reader.U32(), reader.U32(), reader.U32()};
    if (reader.Ok()) m_onReport(Handle(), &report);
}

void CNetworkFlowSession::OnLost(uint32_t error) {
    if (error == ZAFO_ERR_RECEIVE_TIMEOUT) {
        LogError("[%d] Network Flow Recv data time out", Handle());
    } else {
        LogError("[%d] Network flow Recv error!", Handle());
    }
    PostException(ZAFO_EXCEPTION_NETWORK_FLOW_TEST, error);
}

}  // namespace quorvex
