// How each remote-configuration command reads the device's frames.
#pragma once

#include <quorvex/remote_config.h>

#include "base/protocol/Frame.h"
#include "base/wire/Converter.h"

namespace quorvex {

constexpr uint32_t LONGCFG_ACK_NEXT = 0x2000;
constexpr uint32_t LONGCFG_ACK_END = 0x2001;

// What a handler acts on: the session.
class ResultSink {
public:
    virtual int32_t SessionId() const = 0;
    virtual void SetState(uint32_t state) = 0;
    // The good end. A reader sees the state and the end together.
    virtual void Finish(std::optional<uint32_t> state, bool acknowledge) = 0;
    virtual void Acknowledge(uint32_t code) = 0;
    // Waits for room. False when the session stops first.
    virtual bool Queue(Bytes record) = 0;

    virtual bool HasGeneralCallback() const = 0;
    virtual bool HasGpsCallback() const = 0;
    // Each does nothing when its callback is not set.
    virtual void CallGeneral(uint32_t type, const void* buffer, size_t length) = 0;
    virtual void CallState(uint32_t state) = 0;
    virtual void CallGps(uint32_t type, Bytes record) = 0;

protected:
    ~ResultSink() = default;
};

// Gets no frame when the link is lost, and returns whether the exchange goes on. `result` is the map of the
// command's result record.
using ResultHandlerFunction = bool(ResultSink& sink, const Converter& result, const Frame* frame);

ResultHandlerFunction ProcessConfigList;
ResultHandlerFunction ProcessFindNasDirectory;
ResultHandlerFunction ProcessVQDDiagnoseInfo;
ResultHandlerFunction ProcessFCInfo;
ResultHandlerFunction ConvertNPlusOneDeviceInfo;
ResultHandlerFunction ProcessInquestCDRWStatus;

ResultHandlerFunction ProcessCallBackData;
ResultHandlerFunction ProcessDataStream;
ResultHandlerFunction ProcessValueReport;
ResultHandlerFunction ProcessStreamIds;
ResultHandlerFunction ProcessStatusIntoState;
ResultHandlerFunction ProcessAccessCamera;
ResultHandlerFunction ProcessRaidPullDisk;
ResultHandlerFunction ProcessRaidScan;
ResultHandlerFunction ProcessFileUpload;
ResultHandlerFunction ProcessStreamUpload;
ResultHandlerFunction ProcessVehicleGps;

}  // namespace quorvex
