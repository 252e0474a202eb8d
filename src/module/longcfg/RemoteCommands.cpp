#include "module/longcfg/RemoteCommands.h"

#include "base/error/LastError.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/alarm/records/DeviceAlarms.h"
#include "module/config/common/CommonFields.h"
#include "module/config/panel/ListedRecords.h"
#include "module/config/recorder/RecorderRecords.h"
#include "module/config/stream/DiagnosisRecords.h"
#include "module/inquest/InquestRecords.h"
#include "module/longcfg/RemoteRecords.h"

namespace quorvex {
namespace {

using Input = RemoteInput;
using Kind = RemoteKind;

// Command, device command, kind, handler; input, its map, the map of a result.
constexpr RemoteCommand kCommands[] = {
    {ZAFO_REMOTE_LIST_1717,
     0x11152d,
     Kind::List,
     ProcessConfigList,
     Input::None,
     {},
     kMap<ConvertRemoteCfgReply11152d>},
    {ZAFO_REMOTE_LIST_2034, 0x11127d, Kind::List, ProcessConfigList, Input::AtLeast,
     kMap<ConvertRemoteCfgCond2034>, kMap<ConvertCfg1182>},
    {ZAFO_REMOTE_LIST_2035, 0x11127e, Kind::List, ProcessConfigList, Input::AtLeast,
     kMap<ConvertRemoteCfgCond2034>, kMap<ConvertCfg1184>},
    {ZAFO_REMOTE_JOB_2041, 0x111256, Kind::Plain, ProcessCallBackData, Input::None},
    {ZAFO_REMOTE_JOB_2042, 0x111257, Kind::Plain, ProcessCallBackData, Input::None},
    {ZAFO_REMOTE_LIST_2057, 0x11128d, Kind::List, ProcessConfigList, Input::AtLeast,
     kMap<ConvertInputInfoToNet>, kMap<ConvertRemoteCfgReply11128d>},
    {ZAFO_REMOTE_LIST_2060, 0x111290, Kind::List, ProcessConfigList, Input::AtLeast,
     kMap<ConvertRemoteCfgCond2060>, kMap<ConvertRemoteCfgReply111290>},
    {ZAFO_REMOTE_LIST_IPV6, 0x113025, Kind::List, ProcessConfigList, Input::Exactly,
     kMap<ConvertGetIpv6ListCond>, kMap<ConvertGetIpv6ListCfg>},
    {ZAFO_REMOTE_VALUES_3370, 0x113408, Kind::Plain, ProcessValueReport, Input::Exactly,
     kMap<ConvertRemoteCfgCond3370>},
    {ZAFO_REMOTE_DATA_STREAM, 0x115075, Kind::DataStream, ProcessDataStream, Input::None},
    {ZAFO_REMOTE_LIST_ECT_CHANNELS,
     0x115077,
     Kind::List,
     ProcessConfigList,
     Input::None,
     {},
     kMap<ConvertGetEctChannelState>},
    {ZAFO_REMOTE_LIST_VQD_PLANS,
     0x115109,
     Kind::List,
     ProcessConfigList,
     Input::Ignored,
     {},
     kMap<ConvertMonitorPlanVQDCfg>},
    {ZAFO_REMOTE_LIST_VQD_PLAN_STREAMS, 0x115114, Kind::List, ProcessConfigList, Input::Exactly,
     kMap<ConvertRemoteCfgCond5101>, kMap<MonitorIdVqd>},
    {ZAFO_REMOTE_STREAM_IDS,
     0x11601e,
     Kind::Pushable,
     ProcessStreamIds,
     Input::Ignored,
     {},
     kMap<ConvertStreamInfo>},
    {ZAFO_REMOTE_LIST_NAS_DIRECTORIES, 0x116281, Kind::List, ProcessFindNasDirectory, Input::Exactly,
     kMap<ConvertFindNasDirectory>, kMap<ConvertRemoteCfgReply116281>},
    {ZAFO_REMOTE_UPLOAD_FILE, 0x11628a, Kind::Upload, ProcessFileUpload, Input::AtLeast,
     kMap<ConvertRemoteCfgCond6172>, kMap<ConvertRemoteCfgReply11628a>},
    {ZAFO_REMOTE_UPLOAD_TO_STREAMS, 0x11628c, Kind::Upload, ProcessStreamUpload, Input::AtLeast,
     kMap<ConvertRemoteCfgCond6174>, kMap<ConvertRemoteCfgReply11628c>},
    {ZAFO_REMOTE_SET_ACCESS_CAMERA, 0x116202, Kind::Plain, ProcessAccessCamera, Input::Exactly,
     kMap<ConvertRemoteCfgCond6202>},
    {ZAFO_REMOTE_RAID_PULL_DISK, 0x116015, Kind::Plain, ProcessRaidPullDisk, Input::Exactly,
     kMap<ConvertWord>},
    {ZAFO_REMOTE_RAID_SCAN, 0x116016, Kind::Plain, ProcessRaidScan, Input::Ignored},
    {ZAFO_REMOTE_JOB_6212, 0x116212, Kind::Plain, ProcessStatusIntoState, Input::Ignored},
    {ZAFO_REMOTE_LIST_N_PLUS_ONE,
     0x116226,
     Kind::List,
     ConvertNPlusOneDeviceInfo,
     Input::Ignored,
     {},
     kMap<ConvertNPlusOneDevInfo>},
    {ZAFO_REMOTE_LIST_FC, 0x116223, Kind::List, ProcessFCInfo, Input::Ignored, {}, kMap<ConvertFCInfo>},
    {ZAFO_REMOTE_LIST_CDW_STATES, 0x30d2f, Kind::List, ProcessInquestCDRWStatus, Input::Exactly,
     kMap<ConvertInquestRoom>, kMap<ConvertCDWState>},
    {ZAFO_REMOTE_LIST_VQD_DIAGNOSES,
     0x116232,
     Kind::List,
     ProcessVQDDiagnoseInfo,
     Input::Words,
     {},
     kMap<VQDDiagnoseAlarmConvert>},
    {ZAFO_REMOTE_VEHICLE_GPS, 0x1118a5, Kind::Pushable, ProcessVehicleGps, Input::Exactly,
     kMap<ConvertVehicleGpsCond>, kMap<ConvertRemoteCfgItem68>},
};

// The count, the words, and a zero for each byte that makes no whole word.
std::optional<Buffer> ConvertRemoteCfgCond6408(Bytes input) {
    constexpr size_t kWordSize = sizeof(uint32_t);
    if (input.size() > UINT32_MAX - kWordSize) return Fail(ZAFO_ERR_PARAMETER);
    const size_t count = input.size() / kWordSize;
    Buffer body = ByteWriter().U32(static_cast<uint32_t>(count)).Take();
    if (count > 0 && !kMap<ConvertWord>.ListToWire(input, count, body)) return Failure();
    body.resize(kWordSize + input.size());
    return body;
}

}  // namespace

std::span<const RemoteCommand> AllRemoteCommands() {
    return kCommands;
}

const RemoteCommand* FindRemoteCommand(uint32_t command) {
    for (const RemoteCommand& row : kCommands) {
        if (row.command == command) return &row;
    }
    SetLastError(ZAFO_ERR_PARAMETER);
    return nullptr;
}

std::optional<Buffer> ConvertRemoteInput(const RemoteCommand& command, const void* input, uint32_t length) {
    const Bytes bytes = BytesAt(input, length);
    if (command.input == Input::None && !bytes.empty()) return FailWithoutNewError(NoNewError::InputNotTaken);
    if (command.input == Input::None || command.input == Input::Ignored) return Buffer();
    if (bytes.size() != length) return Fail(ZAFO_ERR_PARAMETER);
    if (command.input == Input::Words) return ConvertRemoteCfgCond6408(bytes);
    if (command.input == Input::Exactly && length != command.condition.ClientSize())
        return Fail(ZAFO_ERR_PARAMETER);
    Buffer body;
    if (!command.condition.ToWire(bytes, body)) return Failure();
    return body;
}

// The link cuts packets by their length word, so that word needs no check here.
bool LongCfgDispatch(const RemoteCommand& command, ResultSink& sink, Bytes packet) {
    const std::optional<Frame> frame = Frame::Parse(packet);
    // Only the progress jobs take a packet without a status for their end.
    if (!frame) return command.handler != ProcessCallBackData;
    return command.handler(sink, command.result, &*frame);
}

}  // namespace quorvex
