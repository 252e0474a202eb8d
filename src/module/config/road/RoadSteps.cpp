#include "module/config/road/RoadSteps.h"

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "base/session/CommandRunner.h"

namespace quorvex {
namespace {

CommandOptions OptionsOf(const CONFIG_PARAM& call, const ConfigRow& row) {
    return {.requestFlag = call.isGet ? row.getRequestFlag : row.setRequestFlag};
}

void LogFailedConversion(const CONFIG_PARAM& call) {
    const uint32_t version = call.Facts().version;
    LogError("intercomm%x, dvr version[%d.%d %d%d%d]\n", call.command, version >> 24, version >> 16 & 0xFF,
             (version >> 10 & 0x3F) + 2000, version >> 6 & 0x0F, version & 0x3F);
}

}  // namespace

bool Fits(size_t given, size_t needed, Fit fit, bool isGet) {
    const bool exact = fit == Fit::Exact || (fit == Fit::ExactOnSet && !isGet);
    return exact ? given == needed : given >= needed;
}

bool CheckRecordBytes(const CONFIG_PARAM& call, size_t needed, Fit fit) {
    const size_t given = call.RecordBytes();
    if (Fits(given, needed, fit, call.isGet)) return true;
    if (given < needed) {
        LogError(call.isGet ? "dwOutBufferSize[%d]< sdk outbuffersize[%d]"
                            : "nInBufferSize[%d]< sdk struct size[%d]",
                 static_cast<int>(given), static_cast<int>(needed));
    }
    return Fail(ZAFO_ERR_PARAMETER);
}

std::optional<size_t> ExchangeGet(const CONFIG_PARAM& call, const ConfigRow& row, Bytes request,
                                  MutableBytes reply) {
    const DeviceCommand deviceCommand = row.DeviceCommandFor(call.isGet);
    const auto length = SimpleCommandToDvr(call.login, deviceCommand, request, reply, OptionsOf(call, row));
    if (!length) {
        LogError("dwCommToDVR[%#x] SimpleCommandToDvr", deviceCommand.code);
        return Failure();
    }
    return length;
}

std::optional<Buffer> ExchangeGet(const CONFIG_PARAM& call, const ConfigRow& row, Bytes request,
                                  size_t limit) {
    Buffer reply(limit);
    const auto length = ExchangeGet(call, row, request, MutableBytes(reply));
    if (!length) return Failure();
    reply.resize(*length);
    return reply;
}

bool CheckReplyLength(const CONFIG_PARAM& call, const ConfigRow& row, size_t length, size_t size) {
    if (row.shortReply || length == size) return true;
    LogError("dwCommToDVR[%#x] dwDVRReturn[%d] != dwTempBufSize[%d]", row.DeviceCommandFor(call.isGet).code,
             static_cast<int>(length), static_cast<int>(size));
    return Fail(ZAFO_ERR_VERSION_MISMATCH);
}

bool CheckReplyLength(const CONFIG_PARAM& call, const ConfigRow& row, Buffer& reply, size_t size) {
    if (row.shortReply) reply.resize(size);
    return CheckReplyLength(call, row, reply.size(), size);
}

bool ConvertReply(const CONFIG_PARAM& call, const ConfigRow& row, Bytes bytes, size_t count,
                  MutableBytes records) {
    if (row.record.ListFromWire(bytes, count, records, call.Facts())) return true;
    LogFailedConversion(call);
    LogError("dwCommToDVR[%#x] convert", row.DeviceCommandFor(call.isGet).code);
    return Failure();
}

bool ExchangeSet(const CONFIG_PARAM& call, const ConfigRow& row, Buffer request, size_t count,
                 MutableBytes reply) {
    if (!row.record.ListToWire(call.input, count, request, call.Facts())) {
        LogFailedConversion(call);
        return Failure();
    }
    const DeviceCommand deviceCommand = row.DeviceCommandFor(call.isGet);
    LogDebug("set dwCommToDVR[%#x] dwDVRReturn[%d]  dwoutBufSize[%d]", deviceCommand.code, 0,
             static_cast<int>(call.input.size()));
    if (reply.empty()) return SimpleCommandToDvr(call.login, deviceCommand, request, OptionsOf(call, row));
    return SimpleCommandToDvr(call.login, deviceCommand, request, reply, OptionsOf(call, row)).has_value();
}

}  // namespace quorvex
