// The reply to every row of the command tables, on each generation of device and through its older commands.
// The input is a row number (2 bytes), a device (1), a count (1), and the bytes that the replies are cut
// from. A record that a row both reads and writes must come back from a set and a get as it was set.
#include <quorvex/config.h>
#include <quorvex/login.h>
#include <quorvex/sdk.h>

#include "base/error/LastError.h"
#include "base/usercontrol/Device.h"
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
            if (std::optional<sim::Wire> done = TakeSet(request)) return sim::Answer(*done)(request, link);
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
            m_answered.reset();
            m_asItStands = allItems || choice & 2;
        }
        SetLastError(ZAFO_ERR_NONE);
        const std::optional<Buffer> record = Get(user, row, allItems ? ZAFO_ALL_ITEMS : 1);
        fuzz::Check(LastError() != ZAFO_ERR_INTERNAL, "no map leaves its record");
        if (record && !allItems && row.form.value == Form::ReadingAndWriting) RoundTrip(user, row, *record);
    }

private:
    // A set of the record that a get made must send back each byte that the get took as it stands; and the
    // record that a get makes of what a set sent must, set again, send the same bytes. Bytes that a map
    // translates (text after its end, values that a set writes as it must) are left to the second check.
    void RoundTrip(int32_t user, const ConfigRow& row, Buffer record) {
        const std::optional<Device> device = Device::Find(user);
        std::optional<sim::Wire> answered;
        {
            const std::lock_guard lock(m_mutex);
            answered.swap(m_answered);
        }
        if (!device || !answered) return;
        const Buffer asGot = record;
        const std::optional<sim::Wire> sent = SentBySet(user, row, record);
        if (!sent) return;
        // A set that amended the record, as it may amend the caller's, sends what it amended.
        const sim::Wire& first = *answered;
        for (const size_t at :
             record == asGot ? AsTheyStand(row.record, first, device->Facts()) : std::vector<size_t>{}) {
            fuzz::Check(first[at] == (*sent)[at], "a set sends back what a get took as it stands");
        }
        {
            const std::lock_guard lock(m_mutex);
            m_bytes = *sent;
            m_asItStands = false;
        }
        std::optional<Buffer> back = Get(user, row, 1);
        fuzz::Check(back.has_value(), "a record that was set can be got");
        const std::optional<sim::Wire> again = SentBySet(user, row, *back);
        fuzz::Check(again == sent, "the record got back from a set sends the same bytes");
    }

    // The record's bytes in what the device received, once the set succeeded.
    std::optional<sim::Wire> SentBySet(int32_t user, const ConfigRow& row, Buffer& record) {
        {
            const std::lock_guard lock(m_mutex);
            m_setCommand = row.set.deviceCommand;
            m_sent.reset();
        }
        const bool set = Set(user, row, record);
        const std::lock_guard lock(m_mutex);
        m_setCommand = 0;
        // A routine of older commands sends another layout, if anything.
        if (!set || !m_sent || m_sent->size() < row.record.WireSize()) return std::nullopt;
        return sim::Wire(std::vector<uint8_t>(m_sent->end() - static_cast<ptrdiff_t>(row.record.WireSize()),
                                              m_sent->end()));
    }

    // The bytes that a get copies as they stand, less any that a field also translates.
    static std::vector<size_t> AsTheyStand(const Converter& map, sim::Wire bytes, const DeviceFacts& device) {
        Buffer record(map.ClientSize());
        std::vector<WireAccess> trace;
        WireState state{.isGet = true, .device = device, .trace = &trace};
        map.Run(bytes, state, record.data());
        std::vector<bool> exact(bytes.size()), translated(bytes.size());
        for (const WireAccess& access : trace) {
            const auto at = static_cast<size_t>(access.at - bytes.data());
            auto& marks = access.kind == WireAccess::Exact ? exact : translated;
            std::fill_n(marks.begin() + static_cast<ptrdiff_t>(at), access.size, true);
        }
        std::vector<size_t> offsets;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (exact[i] && !translated[i]) offsets.push_back(i);
        }
        return offsets;
    }

    static Buffer Condition(const ConfigRow& row) {
        // A get by the condition's map writes its size words.
        Buffer bytes(row.batch->condition.WireSize());
        Buffer condition(row.batch->condition.ClientSize());
        WireState state{.isGet = true, .device = AnyDevice()};
        row.batch->condition.Run(bytes, state, condition.data());
        return condition;
    }

    static std::optional<Buffer> Get(int32_t user, const ConfigRow& row, uint32_t count) {
        Buffer output(row.record.ClientSize());
        const auto size = static_cast<uint32_t>(output.size());
        uint32_t word = 0;
        if (!row.batch) {
            if (!ZAFO_DVR_GetDVRConfig(user, row.get.command, 1, output.data(), size, &word))
                return std::nullopt;
            return output;
        }
        Buffer condition = Condition(row);
        if (!ZAFO_DVR_GetDeviceConfig(user, row.get.command, count, condition.data(),
                                      static_cast<uint32_t>(condition.size()), &word, output.data(), size))
            return std::nullopt;
        return output;
    }

    static bool Set(int32_t user, const ConfigRow& row, Buffer& record) {
        const auto size = static_cast<uint32_t>(record.size());
        if (!row.batch) return ZAFO_DVR_SetDVRConfig(user, row.set.command, 1, record.data(), size);
        Buffer condition = Condition(row);
        uint32_t word = 0;
        return ZAFO_DVR_SetDeviceConfig(user, row.set.command, 1, condition.data(),
                                        static_cast<uint32_t>(condition.size()), &word, record.data(), size);
    }

    // The set that a round trip waits for is answered as done, and its bytes are kept.
    std::optional<sim::Wire> TakeSet(const sim::Request& request) {
        const std::lock_guard lock(m_mutex);
        if (m_setCommand == 0 || request.command != m_setCommand) return std::nullopt;
        m_sent = request.body;
        m_setCommand = 0;
        return sim::Wire(kWord);
    }

    sim::Wire ReplyTo(uint32_t deviceCommand) {
        const std::lock_guard lock(m_mutex);
        const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const ConfigRow* row) {
            return row->get.deviceCommand == deviceCommand;
        });
        if (m_asItStands || found == m_rows.end()) return m_bytes;

        const ConfigRow& row = **found;
        const sim::Wire record = WithRightHeads(row.record, m_bytes);
        m_answered = record;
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
    uint32_t m_setCommand = 0;  // of the set that a round trip waits for
    std::optional<sim::Wire> m_sent;
    std::optional<sim::Wire> m_answered;  // the record in the last reply that was built for its row
    sim::Device m_device;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto& responder = *new Responder;
    responder.Run(ByteReader({data, size}));
    return 0;
}
