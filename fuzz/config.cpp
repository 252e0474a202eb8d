// The reply to every row of the command tables, on each generation of device and through its older commands.
// The input is a row number (2 bytes), a device (1), a count (1), and the bytes that the replies are cut
// from.
#include <quorvex/config.h>
#include <quorvex/login.h>
#include <quorvex/sdk.h>

#include "base/error/LastError.h"
#include "jorm/bytes/ByteReader.h"
#include "module/config/road/ConfigTables.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr uint32_t kVersions[] = {0x05000000, 0x040028C1, 0x0300209C, 0x02020000, 0x01010000};
constexpr size_t kWord = sizeof(uint32_t);

// Gives a command the fuzzer's bytes at the length that its row expects, with the heads set right. Left to
// chance, hardly a reply would get past those checks.
class Responder {
public:
    Responder() {
        fuzz::StartLibrary();
        for (const ConfigTable* table : AllConfigTables()) {
            for (const ConfigRow& row : table->rows) {
                if (row.get.command != 0) m_rows.push_back(&row);
            }
        }
        m_device.StopLogging();
        m_device.OnUnknown([this](const sim::Request& request, sim::Connection& link) {
            sim::Answer(ReplyTo(request.command))(request, link);
        });
        for (const uint32_t version : kVersions) {
            const uint8_t features = version == kVersions[0] ? 0xFF : 0;
            m_device.SetIdentity(
                {.version = version,
                 .loginBytes = {{63, features}, {64, features}, {65, features}, {68, features}}});
            m_users.push_back(
                ZAFO_DVR_Login_V30(m_device.Address(), m_device.Port(), sim::kUser, sim::kPassword, nullptr));
        }
    }

    void Run(ByteReader input) {
        const ConfigRow& row = *m_rows[input.U16() % m_rows.size()];
        const int32_t user = m_users[input.U8() % m_users.size()];
        const uint8_t choice = input.U8();
        const bool allItems = choice & 1;
        {
            const std::lock_guard lock(m_mutex);
            m_bytes.assign(input.Rest().begin(), input.Rest().end());
            m_asItStands = allItems || choice & 2;
        }
        SetLastError(ZAFO_ERR_NONE);
        Get(user, row, allItems ? ZAFO_ALL_ITEMS : 1);
        fuzz::Check(LastError() != ZAFO_ERR_INTERNAL, "no map leaves its record");
    }

private:
    static void Get(int32_t user, const ConfigRow& row, uint32_t count) {
        Buffer output(row.record.ClientSize());
        const auto size = static_cast<uint32_t>(output.size());
        uint32_t word = 0;
        if (!row.batch) {
            ZAFO_DVR_GetDVRConfig(user, row.get.command, 1, output.data(), size, &word);
            return;
        }
        // A get by the condition's map writes its size words.
        Buffer bytes(row.batch->condition.WireSize());
        Buffer condition(row.batch->condition.ClientSize());
        WireState state{.isGet = true, .device = AnyDevice()};
        row.batch->condition.Run(bytes, state, condition.data());
        ZAFO_DVR_GetDeviceConfig(user, row.get.command, count, condition.data(),
                                 static_cast<uint32_t>(condition.size()), &word, output.data(), size);
    }

    sim::Wire ReplyTo(uint32_t deviceCommand) {
        const std::lock_guard lock(m_mutex);
        const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const ConfigRow* row) {
            return row->get.deviceCommand == deviceCommand;
        });
        if (m_asItStands || found == m_rows.end()) return m_bytes;

        const ConfigRow& row = **found;
        const sim::Wire record = WithRightHeads(row.record, m_bytes);
        if (!row.batch) return record;
        return sim::Wire(row.batch->replyLeadsWithCount ? kWord : 0) + record +
               sim::Wire(row.batch->statusWords ? kWord : 0);
    }

    static sim::Wire WithRightHeads(const Converter& map, sim::Wire bytes) {
        bytes.resize(map.WireSize());
        Buffer record(map.ClientSize());
        std::vector<WireAccess> trace;
        WireState state{.isGet = true, .device = AnyDevice(), .trace = &trace};
        map.Run(bytes, state, record.data());
        for (const WireAccess& head : trace) {
            const auto at = static_cast<size_t>(head.at - bytes.data());
            if (head.kind != WireAccess::Head) continue;
            head.size == kWord ? bytes.U32(at, head.expected) : bytes.U16(at, head.expected);
        }
        return bytes;
    }

    std::vector<const ConfigRow*> m_rows;
    std::vector<int32_t> m_users;
    std::mutex m_mutex;
    sim::Wire m_bytes;
    bool m_asItStands = false;
    sim::Device m_device;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto& responder = *new Responder;
    responder.Run(ByteReader({data, size}));
    return 0;
}
