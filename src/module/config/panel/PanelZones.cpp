#include <quorvex/config.h>
#include <quorvex/config/panel_zones.h>

#include "base/error/LastError.h"
#include "base/wire/DeviceRequest.h"
#include "module/config/common/Control2013.h"
#include "module/config/common/VersionHead.h"
#include "module/config/panel/ListedRecords.h"
#include "module/config/panel/ReportModes.h"
#include "module/config/road/BatchRoad.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandSetZoneList = 0x111295;
constexpr uint32_t kZoneListVersion = 0x04013049;
constexpr uint32_t kControl2036Version = 0x04012E05;
constexpr uint32_t kMaxZoneEntries = 16;
constexpr size_t kWord = sizeof(uint32_t);

void ConvertAlarmHostPointCfg(OnWire<136> wire, ZAFO_DVR_PANEL_POINT_CFG& record) {
    wire.LengthHead(record, {.version = 1, .logAs = wire.IsGet() ? "ConvertAlarmHostPointCfg" : nullptr});
    wire.At(4, record.dwField4);
    wire.At(8, record.byField8);
    wire.At(104, record.byMode);
    if (record.byMode != 1) return;
    wire.At(40, record.dwField40);
    wire.At(44, record.dwField44);
    wire.At(48, record.byField48);
    wire.At(52, record.dwField52);
    wire.At(56, record.dwField56);
    wire.At(60, record.dwField60);
    wire.At(64, record.dwField64);
    wire.At(68, record.dwField68);
    wire.At(72, record.dwField72);
    wire.At(76, record.dwField76);
}

void ConvertCfg2064(OnWire<112> wire, ZAFO_DVR_CFG2064& record) {
    // Either a version of 1 or the right length will do.
    wire.LengthHead(record, VersionOf(wire) == 1 && wire.IsGet() ? kUncheckedHead : HeadRule{});
    wire.At(4, record.byField4);
    wire.At(5, record.byField5);
    wire.At(8, record.byField8);
    wire.At(12, record.byField12);
    wire.Bits(28, record.byField28, Flag::LowBit);
    wire.Mask32(92, record.byField540, Flag::LowBit);
}

void ConvertRemoteCtrl2036(OnWire<76> wire, ZAFO_DVR_CONTROL2036& record) {
    wire.SizeWord(record);
    wire.At(4, record.byField4);
    wire.At(36, record.wField36);
    wire.At(38, record.bySubSystem);
    wire.At(40, record.dwField40);
}

// An older panel takes the body of the command that arms a subsystem.
void ConvertOldRemoteCtrl2036(OnWire<4> wire, ZAFO_DVR_CONTROL2036& record) {
    wire.ClientSize(record);
    if (wire.IsGet()) record.dwField40 = 1;
    if (record.dwField40 != 1) wire.Refuse();
    wire.As<uint32_t>(0, record.bySubSystem);
}

// The report-mode entry, which stands in for that of the zone list on an older panel.
void ConvertCfg2066(OnWire<44> wire, ZAFO_DVR_CFG2064& record) {
    wire.SizeWord(record);
    wire.At(4, record.byField4);
    wire.At(8, record.byField8);
    wire.At(12, record.byField12);
    wire.At(28, record.byField5);
}

void ReadPointCfg(OnWire<136> wire, ZAFO_DVR_PANEL_POINT_CFG& record) {
    wire.GetOnly();
    ConvertAlarmHostPointCfg(wire, record);
}

void ReadCfg2064(OnWire<112> wire, ZAFO_DVR_CFG2064& record) {
    wire.GetOnly();
    ConvertCfg2064(wire, record);
}

// The reply's head has the count in its first byte alone.
bool GetOldZoneList(const CONFIG_PARAM& call) {
    const bool allItems = call.count == ZAFO_ALL_ITEMS;
    if (!allItems && call.count > kMaxZoneEntries) return Fail(ZAFO_ERR_PARAMETER);
    const Converter entry = kMap<ConvertCfg2066>;
    const size_t limit = allItems ? kMaxZoneEntries : call.count;
    const auto reply =
        DeviceRequest(call.login, kCommandGetReportMode).ReadUpTo(kWord + limit * entry.WireSize());
    if (!reply) return Failure();
    if (reply->size() < kWord) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    const Bytes entries = Bytes(*reply).subspan(kWord);
    if (!allItems) return entry.ListFromWire(entries, call.count, call.output);

    const uint32_t count = reply->front();
    if (count > limit) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    if (!entry.ListFromWire(entries, count, call.output.subspan(kWord))) return Failure();
    CopyBytes(call.output, BytesOf(count));
    return true;
}

// A panel may send one word more than it has statuses.
bool SetZoneList(const CONFIG_PARAM& call) {
    const size_t statusBytes = call.count * kWord;
    const auto reply = DeviceRequest(call.login, kCommandSetZoneList)
                           .Word(call.count)
                           .Records(kMap<ConvertWord>, call.conditions, call.count)
                           .Records(kMap<ConvertCfg2064>, call.input, call.count)
                           .ReadUpTo(statusBytes + kWord);
    if (!reply) return Failure();
    Buffer statuses = *reply;
    statuses.resize(statusBytes);
    ConvertStatusList(statuses, call.statusList);
    return true;
}

constexpr BatchForm kByInput{
    .condition = kMap<ConvertInputInfoToNet>, .conditionFit = Fit::AtLeast, .recordFit = Fit::AtLeast};
constexpr BatchForm kByNumber{.condition = kMap<ConvertWord>,
                              .conditionFit = Fit::AtLeast,
                              .recordFit = Fit::AtLeast,
                              .allItemsLimit = kMaxZoneEntries};

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_2058, 0x11128e},
     .form = Form::Reading,
     .record = kMap<ReadPointCfg>,
     .batch = kByInput},
    {.set = {ZAFO_CFG_SET_2059, 0x11128f},
     .form = Form::Writing,
     .record = kMap<ConvertAlarmHostPointCfg>,
     .batch = kByInput},
    {.get = {ZAFO_CFG_GET_2064, 0x111294},
     .form = Form::Reading,
     .record = kMap<ReadCfg2064>,
     .onlyFor = IsAtLeast<kZoneListVersion>,
     .batch = kByNumber},
    {.set = {ZAFO_CFG_SET_2065, kCommandSetZoneList},
     .form = Form::Writing,
     .record = kMap<ConvertCfg2064>,
     .onlyFor = IsAtLeast<kZoneListVersion>,
     .routine = {SetZoneList},
     .batch = kByNumber},
    {.get = {ZAFO_CFG_GET_2064, kCommandGetReportMode},
     .form = Form::Reading,
     .record = kMap<ConvertCfg2066>,
     .routine = {GetOldZoneList},
     .batch = BatchForm{.recordFit = Fit::AtLeast, .allItemsLimit = kMaxZoneEntries}},
    {.set = {ZAFO_CFG_SET_2065, kCommandSetReportMode},
     .form = Form::Writing,
     .record = kMap<ConvertCfg2066>,
     .batch =
         BatchForm{
             .recordFit = Fit::AtLeast, .countWord = BatchForm::CountWord::HostOrder, .statusWords = false}},
};

constexpr RemoteControlRow kControls[] = {
    {.code = {ZAFO_CONTROL_2013, 0x111267}, .record = kMap<ConvertRemoteCtrl2013>},
    {.code = {ZAFO_CONTROL_2014, 0x111268}, .record = kMap<ConvertRemoteCtrl2013>},
    {.code = {ZAFO_CONTROL_2017, 0x11126b}, .record = kMap<ConvertRemoteCtrl2013>},
    {.code = {ZAFO_CONTROL_2027, 0x111272}, .record = kMap<ConvertRemoteCtrl2013>},
    {.code = {ZAFO_CONTROL_2028, 0x111254, Pace::Slow}, .record = kMap<ConvertRemoteCtrl2013>},
    {.code = {ZAFO_CONTROL_2029, 0x111255, Pace::Slow}, .record = kMap<ConvertRemoteCtrl2013>},
    {.code = {ZAFO_CONTROL_2036, 0x11127f},
     .record = kMap<ConvertRemoteCtrl2036>,
     .onlyFor = IsAtLeast<kControl2036Version>},
    {.code = {ZAFO_CONTROL_2036, 0x111252}, .record = kMap<ConvertOldRemoteCtrl2036>},
    {.code = {ZAFO_CONTROL_2043, 0x111258}, .ignoresInput = true},
};

}  // namespace

extern const ConfigTable kPanelZonesTable{.rows = kRows, .controls = kControls};

}  // namespace quorvex
