#include "module/config/road/ConfigTables.h"

#include <unordered_map>
#include <vector>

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

// The rows of each public command in the chain's order. A call looks at its own rows only: a scan of every
// row before them read a line of memory for each, some hundreds for a command of the later tables.
template <typename Row>
class CommandIndex {
public:
    explicit CommandIndex(std::span<const Row> ConfigTable::*rows) {
        for (const ConfigTable* table : kTables) {
            for (const Row& row : table->*rows) {
                Add(row);
            }
        }
    }

    std::span<const Row* const> RowsOf(uint32_t command) const {
        const auto found = m_rows.find(command);
        return found == m_rows.end() ? std::span<const Row* const>() : found->second;
    }

private:
    // Command 0 stands for a direction that the row lacks.
    void Add(const ConfigRow& row) {
        if (row.get.command != 0) m_rows[row.get.command].push_back(&row);
        if (row.set.command != 0 && row.set.command != row.get.command) {
            m_rows[row.set.command].push_back(&row);
        }
    }
    void Add(const RemoteControlRow& row) { m_rows[row.code.command].push_back(&row); }

    std::unordered_map<uint32_t, std::vector<const Row*>> m_rows;
};

template <typename Row>
const Row* Find(const CommandIndex<Row>& index, uint32_t command, const DeviceFacts& device) {
    for (const Row* row : index.RowsOf(command)) {
        if (!row->onlyFor || row->onlyFor(device)) return row;
    }
    SetLastError(ZAFO_ERR_PARAMETER);
    return nullptr;
}

}  // namespace

std::span<const ConfigTable* const> AllConfigTables() {
    return kTables;
}

const ConfigRow* ConfigCommandTableChain(uint32_t command, const DeviceFacts& device) {
    // Never destroyed: a call may still come while the process exits.
    static const auto* const kIndex = new CommandIndex(&ConfigTable::rows);
    return Find(*kIndex, command, device);
}

const RemoteControlRow* FindRemoteControl(uint32_t command, const DeviceFacts& device) {
    static const auto* const kIndex = new CommandIndex(&ConfigTable::controls);
    return Find(*kIndex, command, device);
}

const ConfigRow* ResolveCall(const CONFIG_PARAM& call) {
    const ConfigRow* row = ConfigCommandTableChain(call.command, call.Facts());
    if (!row || row->Serves(call.command, call.isGet)) return row;
    LogError("command[%d] has no %s row", static_cast<int>(call.command), call.isGet ? "get" : "set");
    SetLastError(ZAFO_ERR_PARAMETER);
    return nullptr;
}

}  // namespace quorvex
