#include "module/config/road/ConfigRoad.h"

#include "base/error/LastError.h"
#include "base/wire/Scratch.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/config/road/ConfigTables.h"
#include "module/config/road/RoadSteps.h"

namespace quorvex {
namespace {

const ConfigRow* Accept(CONFIG_PARAM& call) {
    const ConfigRow* row = ResolveCall(call);
    if (!row) return nullptr;
    if (call.RecordBytes() == 0 || (row->batch && !row->batch->alsoSingle)) {
        SetLastError(ZAFO_ERR_PARAMETER);
        return nullptr;
    }
    return CheckRecordBytes(call, row->record.ClientSize(), row->fit) ? row : nullptr;
}

Buffer RequestHead(const CONFIG_PARAM& call, const ConfigRow& row) {
    const bool sent = row.channel == Channel::Sent || (row.channel == Channel::SentOnGet && call.isGet);
    return sent ? ByteWriter().I32(call.channel).Take() : Buffer();
}

}  // namespace

std::optional<size_t> GetConfig(const Device& device, uint32_t command, int32_t channel,
                                MutableBytes output) {
    CONFIG_PARAM call{
        .login = device, .command = command, .isGet = true, .channel = channel, .output = output};
    const ConfigRow* row = Accept(call);
    if (!row) return Failure();
    if (row->UsesRoutine(call.Facts())) {
        if (!row->routine.serve(call)) return Failure();
        return row->routine.reportsRecordSize ? row->record.ClientSize() : output.size();
    }

    const size_t wireSize = row->record.WireSize();
    const Scratch reply(wireSize);
    const auto length = ExchangeGet(call, *row, RequestHead(call, *row), reply.Bytes());
    if (!length || !CheckReplyLength(call, *row, *length, wireSize)) return Failure();
    if (!ConvertReply(call, *row, reply.Bytes(), 1, output)) return Failure();
    return row->record.ClientSize();
}

bool SetConfig(const Device& device, uint32_t command, int32_t channel, Bytes input) {
    CONFIG_PARAM call{.login = device, .command = command, .channel = channel, .input = input};
    const ConfigRow* row = Accept(call);
    if (!row) return Failure();
    if (row->IgnoresSets()) return true;
    if (row->UsesRoutine(call.Facts())) return row->routine.serve(call);
    if (row->amendInput) row->amendInput({const_cast<uint8_t*>(input.data()), input.size()});
    return ExchangeSet(call, *row, RequestHead(call, *row), 1, {});
}

}  // namespace quorvex
