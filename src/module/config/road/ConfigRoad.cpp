#include "module/config/road/ConfigRoad.h"

#include <algorithm>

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

constexpr size_t kChannelWordSize = 4;

bool SendsChannel(const CONFIG_PARAM& call, const ConfigRow& row) {
    return row.channel == Channel::Sent || (row.channel == Channel::SentOnGet && call.isGet);
}

// A set's request with room for the record that the conversion appends, so that it is allocated once.
Buffer SetRequestHead(const CONFIG_PARAM& call, const ConfigRow& row) {
    ByteWriter head(kChannelWordSize + row.record.WireSize());
    if (SendsChannel(call, row)) head.I32(call.channel);
    return head.Take();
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

    // A get's request is at most the channel word, which needs no buffer of its own.
    uint8_t channelWord[kChannelWordSize];
    ByteWriter request(channelWord);
    if (SendsChannel(call, *row)) request.I32(call.channel);

    const size_t wireSize = row->record.WireSize();
    const Scratch reply(wireSize, Scratch::Uncleared{});
    const auto length = ExchangeGet(call, *row, request.View(), reply.Bytes());
    if (!length || !CheckReplyLength(call, *row, *length, wireSize)) return Failure();
    // What a short reply leaves out reads as zero.
    ZeroBytes(reply.Bytes().subspan(std::min(*length, wireSize)));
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
    return ExchangeSet(call, *row, SetRequestHead(call, *row), 1, {});
}

}  // namespace quorvex
