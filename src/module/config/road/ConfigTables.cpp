#include "module/config/road/ConfigTables.h"

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {

extern const ConfigTable kCompressionTable;
extern const ConfigTable kPictureTable;
extern const ConfigTable kSchedulesTable;
extern const ConfigTable kServersTable;
extern const ConfigTable kSettings100Table;
extern const ConfigTable kUsersTable;
extern const ConfigTable kIdentityTable;
extern const ConfigTable kIpDevicesTable;
extern const ConfigTable kNetworkTable;
extern const ConfigTable kMobileTable;
extern const ConfigTable kPanelZonesTable;
extern const ConfigTable kPanelTable;
extern const ConfigTable kDiagnosisTable;
extern const ConfigTable kChannelSourceTable;
extern const ConfigTable kMultiStreamTable;
extern const ConfigTable kDetectionTable;
extern const ConfigTable kPresetTable;
extern const ConfigTable kPeripheralTable;
extern const ConfigTable kCalendarTable;
extern const ConfigTable kSettings6000Table;
extern const ConfigTable kSettings3000Table;
extern const ConfigTable kSettings1200Table;
extern const ConfigTable kStreamTable;
extern const ConfigTable kRaidTable;
extern const ConfigTable kTrafficTable;
extern const ConfigTable kVcaEventsTable;
extern const ConfigTable kVcaTable;
extern const ConfigTable kVcsTable;
extern const ConfigTable kWallTable;
extern const ConfigTable kMatrixTable;
extern const ConfigTable kCameraTable;
extern const ConfigTable kRecorderTable;
extern const ConfigTable kSnapTable;
extern const ConfigTable kTriggerTable;
extern const ConfigTable kWifiTable;
extern const ConfigTable kZeroChannelTable;
extern const ConfigTable kCcdTable;
extern const ConfigTable kRecorderControlsTable;

namespace {

// No command is in two tables, so their order doesn't matter.
constexpr const ConfigTable* kTables[] = {
    &kIdentityTable,     &kIpDevicesTable,     &kNetworkTable,
    &kMobileTable,       &kPanelZonesTable,    &kPanelTable,
    &kDiagnosisTable,    &kChannelSourceTable, &kMultiStreamTable,
    &kDetectionTable,    &kPresetTable,        &kPeripheralTable,
    &kCalendarTable,     &kSettings6000Table,  &kSettings3000Table,
    &kSettings1200Table, &kStreamTable,        &kTrafficTable,
    &kVcaEventsTable,    &kVcaTable,           &kMatrixTable,
    &kWallTable,         &kCameraTable,        &kRecorderTable,
    &kSnapTable,         &kTriggerTable,       &kWifiTable,
    &kZeroChannelTable,  &kCcdTable,           &kRecorderControlsTable,
    &kCompressionTable,  &kPictureTable,       &kSchedulesTable,
    &kServersTable,      &kSettings100Table,   &kUsersTable,
    &kVcsTable,          &kRaidTable,
};

bool Names(const ConfigRow& row, uint32_t command) {
    return command != 0 && (row.get.command == command || row.set.command == command);
}

bool Names(const RemoteControlRow& row, uint32_t command) {
    return row.code.command == command;
}

// A few hundred comparisons, beside the connection that each call opens.
template <typename Row>
const Row* Find(std::span<const Row> ConfigTable::*rows, uint32_t command, const DeviceFacts& device) {
    for (const ConfigTable* table : kTables) {
        for (const Row& row : table->*rows) {
            if (Names(row, command) && (!row.onlyFor || row.onlyFor(device))) return &row;
        }
    }
    SetLastError(ZAFO_ERR_PARAMETER);
    return nullptr;
}

}  // namespace

std::span<const ConfigTable* const> AllConfigTables() {
    return kTables;
}

const ConfigRow* ConfigCommandTableChain(uint32_t command, const DeviceFacts& device) {
    return Find(&ConfigTable::rows, command, device);
}

const RemoteControlRow* FindRemoteControl(uint32_t command, const DeviceFacts& device) {
    return Find(&ConfigTable::controls, command, device);
}

const ConfigRow* ResolveCall(const CONFIG_PARAM& call) {
    const ConfigRow* row = ConfigCommandTableChain(call.command, call.Facts());
    if (!row || row->Serves(call.command, call.isGet)) return row;
    LogError("command[%d] has no %s row", static_cast<int>(call.command), call.isGet ? "get" : "set");
    SetLastError(ZAFO_ERR_PARAMETER);
    return nullptr;
}

}  // namespace quorvex
