#include "base/error/LastError.h"
#include "base/protocol/Versions.h"
#include "base/wire/DeviceRequest.h"
#include "module/config/common/Control2013.h"
#include "module/config/road/BatchRoad.h"
#include "module/config/road/ConfigRow.h"
#include "module/config/vcs/VcsRecords.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommand1657 = 0x30701;
constexpr uint32_t kMostDisplayOutputs = 4;

// The device expects a word for each item, though the caller gives none.
bool ServeCfg1657(const CONFIG_PARAM& call) {
    const Buffer words(call.count * sizeof(uint32_t));
    auto statuses = DeviceRequest(call.login, kCommand1657)
                        .Word(call.count)
                        .Records(ConvertDeviceIDInfoHostToNet, call.conditions, call.count)
                        .Append(words)
                        .ReadUpTo(words.size());
    if (!statuses) return Failure();
    statuses->resize(words.size());
    ConvertStatusList(*statuses, call.statusList);
    return true;
}

constexpr BatchForm ByNumber(uint32_t allItemsLimit) {
    return {.condition = kMap<ConvertWord>,
            .conditionFit = Fit::AtLeast,
            .recordFit = Fit::AtLeast,
            .replyLeadsWithCount = true,
            .allItemsLimit = allItemsLimit};
}

constexpr BatchForm kByDevice{
    .condition = kMap<ConvertDeviceIDInfoHostToNet>, .conditionFit = Fit::AtLeast, .recordFit = Fit::AtLeast};
constexpr BatchForm kWithoutConditions{.recordFit = Fit::AtLeast};
constexpr BatchForm kAlone{.recordFit = Fit::AtLeast,
                           .countWord = BatchForm::CountWord::None,
                           .oneRecord = true,
                           .statusWords = false,
                           .alsoSingle = true};

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_VCS_DEVICE, 0x1119A0},
     .set = {ZAFO_CFG_SET_VCS_DEVICE, 0x1119A1},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcsDeviceCfg>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_VCS_WINDOW, 0x1119A3},
     .form = Form::Reading,
     .record = kMap<ConvertVcsWindow>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_VCS_SCREENS, 0x1119A5},
     .form = Form::Reading,
     .record = kMap<ConvertVcsScreenAll>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_VCS_SCREEN, 0x1119A6},
     .form = Form::Writing,
     .record = kMap<ConvertVcsScreen>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_1607, 0x1119A7},
     .form = Form::Writing,
     .record = kMap<ConvertWord>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_VCS_INPUT_SIGNALS, 0x1119A8},
     .form = Form::Reading,
     .record = kMap<ConvertVcsInputSignalAll>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_VCS_INPUT_SIGNAL, 0x1119A9},
     .form = Form::Writing,
     .record = kMap<ConvertVcsInputSignal>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_VCS_OUTPUT, 0x1119AB, Pace::Slower},
     .set = {ZAFO_CFG_SET_VCS_OUTPUT, 0x1119AA, Pace::Slower},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcsOutput>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_VCS_BASE, 0x111314, Pace::Slow},
     .set = {ZAFO_CFG_SET_VCS_BASE, 0x111315},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcsBaseCfg>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1614, 0x1119B4}, .form = Form::Reading, .record = kMap<ConvertVcsCfg1614>},
    {.set = {ZAFO_CFG_SET_VCS_PLAN, 0x1119AD},
     .form = Form::Writing,
     .record = kMap<ConvertVcsPlan>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_1617, 0x1119AE, Pace::Slow},
     .form = Form::Writing,
     .record = kMap<ConvertWord>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_VCS_STATUS, 0x1119B1},
     .form = Form::Reading,
     .record = kMap<ConvertVcsStatus>,
     .batch = kAlone},
    {.get = {ZAFO_CFG_GET_VCS_DISPLAY_OUTPUT, 0x1119B5},
     .set = {ZAFO_CFG_SET_VCS_DISPLAY_OUTPUT, 0x1119B6},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcsDisplayOutput>,
     .batch = ByNumber(kMostDisplayOutputs)},
    {.get = {ZAFO_CFG_GET_VCS_DISPLAY_SCREEN, 0x1119B7},
     .form = Form::Reading,
     .record = kMap<ConvertVcsDisplayScreen>,
     .batch = ByNumber(ZAFO_VCS_MAX_ITEMS)},
    {.set = {ZAFO_CFG_SET_VCS_DISPLAY_SCREEN, 0x1119B8},
     .form = Form::Writing,
     .record = kMap<ConvertVcsDisplayScreen>,
     .batch = kWithoutConditions},
    {.get = {ZAFO_CFG_GET_VCS_USER, 0x1119B9},
     .set = {ZAFO_CFG_SET_VCS_USER, 0x1119BA},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcsUser>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1650, 0x1119C2},
     .set = {ZAFO_CFG_SET_1651, 0x1119C3},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcsCfg1650>,
     .batch = kByDevice},
    {.get = {ZAFO_CFG_GET_VCS_ADDRESSES, 0x1119C4},
     .set = {ZAFO_CFG_SET_VCS_ADDRESSES, 0x1119C5},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcsAddresses>,
     .batch = kByDevice},
    {.get = {ZAFO_CFG_GET_1654, 0x1119C6},
     .set = {ZAFO_CFG_SET_1655, 0x1119C7},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcsCfg1654>,
     .batch = kByDevice},
    {.set = {ZAFO_CFG_SET_1656, 0x1119D1},
     .form = Form::Writing,
     .record = kMap<ConvertVcsCfg1656>,
     .batch = kByDevice},
    {.set = {ZAFO_CFG_SET_1657, kCommand1657},
     .form = Form::Writing,
     .routine = {ServeCfg1657},
     .batch = kByDevice},
    {.set = {ZAFO_CFG_SET_VCS_NETWORK_SIGNAL, 0x1119CE},
     .form = Form::Writing,
     .record = kMap<ConvertVcsNetworkSignal>,
     .batch = kByDevice},
    {.set = {ZAFO_CFG_SET_1659, 0x1119CF}, .form = Form::Writing, .batch = kByDevice},
};

constexpr RemoteControlRow kControls[] = {
    {.code = {ZAFO_CONTROL_1617, 0x1119AE, Pace::Slow},
     .record = kMap<ConvertRemoteCtrl2013>,
     .needsInput = true},
    {.code = {ZAFO_CONTROL_VCS_SCREEN, 0x1119BB},
     .record = kMap<ConvertVcsScreenRemote>,
     .onlyFor = IsAtLeast<kDeviceVersion41>,
     .needsInput = true},
    {.code = {ZAFO_CONTROL_VCS_SCREEN, 0x1119B3},
     .record = kMap<ConvertOlderScreenRemote>,
     .needsInput = true},
};

}  // namespace

extern constexpr ConfigTable kVcsTable{.rows = kRows, .controls = kControls};

}  // namespace quorvex
