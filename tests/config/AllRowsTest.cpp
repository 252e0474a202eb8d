// What must hold for every row of every table. A row joins these tests by being in the chain.
#include <quorvex/config.h>

#include <map>
#include <set>

#include "base/error/LastError.h"
#include "base/usercontrol/UserCtrl.h"
#include "module/config/road/ConfigTables.h"
#include "support/DeviceTest.h"
#include "support/MapCheck.h"

namespace quorvex::test {
namespace {

// Fills output before a call, so that a byte written where none should be shows up in the
// comparison.
constexpr uint8_t kUntouched = 0xEE;
constexpr uint32_t kItems = 2;
// Four different bytes, so that a channel sent in the wrong byte order cannot pass for the right
// one.
constexpr int32_t kChannel = 0x01020304;
constexpr size_t kRecordlessBytes = 16;  // what a call gives a row that converts no record

// A session and the facts of the device behind it. The facts decide which row a command leads to
// and how that row's records are laid out.
struct LoggedIn {
    int32_t user;
    DeviceFacts facts;
};

Wire Repeated(const Wire& item, size_t count) {
    Wire items;
    while (count-- > 0) {
        items += item;
    }
    return items;
}

// One row's calls, with the request and reply that its description promises.
class RowCalls {
public:
    // The batch road for a batch row, unless `batchRoad` picks the single road of a row that takes either.
    RowCalls(const ConfigRow& row, const LoggedIn& login, bool batchRoad = true)
        : m_row(row), m_login(login), m_batch(row.batch && batchRoad) {
        // On the single road the member defaults hold: one record and no conditions.
        if (!m_batch) return;
        // A row may take one record or one condition for the whole batch. The calls below still
        // pass kItems as the count, so the number of records and the number of items can differ.
        m_records = row.batch->oneRecord ? 1 : kItems;
        const Converter& condition = row.batch->condition;
        m_conditionCount = row.batch->oneCondition ? 1 : kItems;
        m_conditions = Repeated(SampleClientRecord(condition, login.facts).value(), m_conditionCount);
    }

    size_t Records() const { return m_records; }
    const LoggedIn& Login() const { return m_login; }

    // Builds what the request must hold ahead of any records. The single road has the channel or
    // nothing, depending on the row and, for SentOnGet, on the direction. The batch road has an
    // optional count in the byte order that the row names, then the conditions in wire form.
    Wire RequestHead(bool isGet) const {
        if (!m_batch) {
            const bool sent =
                m_row.channel == Channel::Sent || (m_row.channel == Channel::SentOnGet && isGet);
            return sent ? Words({kChannel}) : Wire();
        }
        Wire head;
        if (m_row.batch->countWord == BatchForm::CountWord::BigEndian) head.U32(0, kItems);
        if (m_row.batch->countWord == BatchForm::CountWord::HostOrder) head.LittleU32(0, kItems);
        // A failure is noted without leaving the function, since the fatal kind of assertion
        // cannot be used in one that returns a value.
        EXPECT_OK(m_row.batch->condition.ListToWire(m_conditions, m_conditionCount, head, m_login.facts));
        return head;
    }

    Wire StatusWords() const {
        return m_batch && m_row.batch->statusWords ? Repeated(Words({1}), m_records) : Wire();
    }

    // Puts together the count, the records and the status words, in that order. A batch row of two
    // records that has all three parts gives 2, record, record, 1, 1. The count is that of the
    // items, even where one record serves them all.
    Wire Reply(const Wire& record) const {
        const Wire count = m_batch && m_row.batch->replyLeadsWithCount ? Words({kItems}) : Wire();
        return count + Repeated(record, m_records) + StatusWords();
    }

    // The records start at an odd address, between guard bytes that are kept in the result.
    ZAFO_BOOL Get(Wire& guarded) const { return Get(guarded, m_row.get.command); }

    // Takes the command separately, so that a test can send a set command through the get export.
    // With two records of 100 bytes the buffer has 202 bytes: the call is given 200 from offset 1,
    // and bytes 0 and 201 are the guards.
    ZAFO_BOOL Get(Wire& guarded, uint32_t command) const {
        guarded = Wire(m_records * RecordSize() + 2, kUntouched);
        const uint32_t size = guarded.Size32() - 2;
        uint32_t returned = 0;
        if (!m_batch)
            return ZAFO_DVR_GetDVRConfig(m_login.user, command, kChannel, &guarded[1], size, &returned);
        return ZAFO_DVR_GetDeviceConfig(m_login.user, command, kItems, m_conditions.data(),
                                        m_conditions.Size32(), nullptr, &guarded[1], size);
    }

    ZAFO_BOOL Set(const Wire& records) const { return Set(records, m_row.set.command); }

    ZAFO_BOOL Set(const Wire& records, uint32_t command) const {
        // The byte in front puts the caller's records at an odd address, as in Get.
        const Wire shifted = Wire(1) + records;
        const uint8_t* input = shifted.data() + 1;
        if (!m_batch) return ZAFO_DVR_SetDVRConfig(m_login.user, command, kChannel, input, records.Size32());
        return ZAFO_DVR_SetDeviceConfig(m_login.user, command, kItems, m_conditions.data(),
                                        m_conditions.Size32(), nullptr, input, records.Size32());
    }

    // A record for each item, as a set takes them; zeros where the map writes none.
    Wire SampleRecords() const {
        const auto record = SampleClientRecord(m_row.record, m_login.facts);
        return record && m_row.record ? Repeated(*record, m_records) : Wire(m_records * RecordSize());
    }

private:
    size_t RecordSize() const { return m_row.record ? m_row.record.ClientSize() : kRecordlessBytes; }

    // Both are references, so the row and the login have to outlive this object.
    const ConfigRow& m_row;
    const LoggedIn& m_login;
    bool m_batch;
    size_t m_records = 1;
    size_t m_conditionCount = 0;
    Wire m_conditions;
};

class AllRows : public DeviceTest {
protected:
    // Between them, these devices reach every row.
    void SetUp() override {
        // Sets every bit in the listed login bytes, to reach rows that depend on a feature the
        // device reports.
        const std::map<size_t, uint8_t> everyFeature{
            {63, 0xFF}, {64, 0xFF}, {65, 0xFF}, {68, 0xFF}, {69, 0xFF}};
        // This device must be added first, because the map tests take the front login as the
        // newest one. The same version is added again below without the features, for rows that
        // need them to be absent.
        Add({.version = 0x05000000, .loginBytes = everyFeature});
        for (const uint32_t version :
             {0x05000000, 0x04012E05, 0x040028C1, 0x0300209C, 0x02020000, 0x01010000}) {
            Add({.version = version});
        }
    }

    void Add(const sim::Identity& identity) {
        // One simulator plays all the devices in turn. Its identity must be set before the login,
        // as the facts stored with the session are those of the device that answered it.
        device.SetIdentity(identity);
        const int32_t id =
            Valid(ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, nullptr));
        m_logins.push_back({id, GetDeviceFacts(id).value()});
    }

    // Runs the check on each row that has the direction, with a device on which it is one plain exchange.
    template <typename Check>
    void ForEachRow(CommandCode ConfigRow::*direction, Check check) {
        for (const ConfigTable* table : AllConfigTables()) {
            for (const ConfigRow& row : table->rows) {
                const uint32_t command = (row.*direction).command;
                // Skips a row that lacks the direction, and one that a routine serves on every
                // device. If the routine has a condition, the search below looks for a device on
                // which it does not apply.
                if (command == 0 || (row.routine.serve && !row.routine.when)) continue;
                SCOPED_TRACE("command " + std::to_string(command));
                // Compares addresses, not contents: the lookup has to end at this very row, and
                // not at another one for the same command.
                const auto login = std::find_if(m_logins.begin(), m_logins.end(), [&](const auto& candidate) {
                    return ConfigCommandTableChain(command, candidate.facts) == &row &&
                           !row.UsesRoutine(candidate.facts);
                });
                ASSERT_NE(login, m_logins.end()) << "no device reaches the row";
                check(row, *login);
                // A fatal assertion inside the check leaves only the check, so the loop has to
                // stop by itself after the first bad row.
                if (HasFailure()) return;
            }
        }
    }

    void ExpectGetFails(const RowCalls& calls, uint32_t deviceCommand, const Wire& reply, uint32_t error) {
        Wire output;
        device.Reply(deviceCommand, reply);
        EXPECT_FAILS(calls.Get(output), error);
        // Get refills the buffer before its call, so this covers the room for the records as well
        // as both guards: a refused reply must not leave part of a record behind.
        EXPECT_EQ(output, Wire(output.size(), kUntouched));
    }

    // A device on which the command leads to the row, one on which no routine serves it if there is one.
    const LoggedIn* Reaching(const ConfigRow& row, uint32_t command) const {
        const LoggedIn* login = nullptr;
        for (const LoggedIn& candidate : m_logins) {
            if (ConfigCommandTableChain(command, candidate.facts) != &row) continue;
            // The first match is kept as a fallback, and any later match without a routine
            // replaces it. The result can therefore still be a login on which a routine serves the
            // row.
            if (!login || !row.UsesRoutine(candidate.facts)) login = &candidate;
        }
        return login;
    }

    // What the device was sent, less the keep-alives that may come in between.
    std::vector<uint32_t> Sent() const {
        std::vector<uint32_t> commands = device.Commands();
        std::erase(commands, sim::kKeepAlive);
        return commands;
    }

    // Sends one command through one export and checks what reaches the device. With 100 as the get
    // command and 101 as the set command, 101 through the get export must fail before anything is
    // sent. A direction that the row lacks has command 0 and ends in the same branch.
    void ExpectOwnDirectionOnly(const RowCalls& calls, const ConfigRow& row, uint32_t command, bool isGet) {
        const CommandCode& code = isGet ? row.get : row.set;
        // Such a row accepts its own get command through the set export and does nothing with it,
        // so success is expected but no request.
        const bool ignored =
            !isGet && row.form.value == Form::ReadingIgnoresSets && command == row.get.command;
        Wire output;
        const auto call = [&] {
            return isGet ? calls.Get(output, command) : calls.Set(calls.SampleRecords(), command);
        };
        // Earlier rows and roads have left requests in the device's record, which would spoil the
        // comparison.
        device.ClearRequests();
        if (ignored) {
            EXPECT_OK(call());
            EXPECT_EQ(Sent(), std::vector<uint32_t>{});
        } else if (command != code.command) {
            EXPECT_FAILS(call(), ZAFO_ERR_PARAMETER);
            EXPECT_EQ(Sent(), std::vector<uint32_t>{});
        } else if (!row.UsesRoutine(calls.Login().facts)) {
            // No reply has been prepared here, so the result of the call is left open and only the
            // request counts. A row served by a routine is not called at all, since its traffic
            // need not be the single device command.
            call();
            EXPECT_EQ(Sent(), std::vector<uint32_t>{code.deviceCommand});
        }
    }

    std::vector<LoggedIn> m_logins;
};

TEST_F(AllRows, NoCommandIsHiddenByAnEarlierRow) {
    // Holds the commands that an unconditional row has already claimed. A later row with the same
    // command could not be reached, whereas rows with a condition may share a command as long as
    // they come before the unconditional one.
    std::set<uint32_t> settled;
    for (const ConfigTable* table : AllConfigTables()) {
        for (const ConfigRow& row : table->rows) {
            for (const uint32_t command : {row.get.command, row.set.command}) {
                EXPECT_FALSE(settled.contains(command)) << command;
                if (command != 0 && !row.onlyFor) settled.insert(command);
            }
        }
    }
}

TEST_F(AllRows, EachFormNamesTheCommandsOfItsDirections) {
    for (const ConfigTable* table : AllConfigTables()) {
        for (const ConfigRow& row : table->rows) {
            SCOPED_TRACE("command " + std::to_string(std::max(row.get.command, row.set.command)));
            const bool reads = row.form.value != Form::Writing;
            const bool writes = row.form.value == Form::Writing || row.form.value == Form::ReadingAndWriting;
            EXPECT_EQ(row.get.command != 0, reads);
            EXPECT_EQ(row.set.command != 0, writes);
            // Also fails for a row in which both commands are 0.
            EXPECT_NE(row.get.command, row.set.command);
        }
    }
}

// A device command named by several rows must wait as long, and be framed alike, in each.
TEST_F(AllRows, EachDeviceCommandHasOneSetOfFacts) {
    std::map<uint32_t, CommandFacts> facts;
    const auto check = [&](const CommandCode& code) {
        if (code.deviceCommand == 0) return;
        // The first row to name a device command sets its facts, and emplace leaves them alone
        // when later rows name it again, so those are compared with the first.
        const auto [known, added] = facts.emplace(code.deviceCommand, code.facts);
        EXPECT_TRUE(added || known->second == code.facts) << std::hex << code.deviceCommand;
    };
    for (const ConfigTable* table : AllConfigTables()) {
        for (const ConfigRow& row : table->rows) {
            check(row.get);
            check(row.set);
        }
        for (const RemoteControlRow& row : table->controls)
            check(row.code);
    }
    // Rows that agree could still agree on a wrong value, so a few commands are checked against
    // fixed facts. If no row names one of them, at() throws and the test fails.
    EXPECT_EQ(facts.at(0x110001).pace, Pace::Slower);
    EXPECT_EQ(facts.at(0x111095).pace, Pace::Slow);
    EXPECT_EQ(facts.at(0x111095).announcedLength, 184u);
    EXPECT_EQ(facts.at(0x20501).announcedLength, 56u);
}

TEST_F(AllRows, MapsAreSound) {
    const DeviceFacts& newest = m_logins.front().facts;
    for (const ConfigTable* table : AllConfigTables()) {
        for (const ConfigRow& row : table->rows) {
            SCOPED_TRACE("command " + std::to_string(std::max(row.get.command, row.set.command)));
            ExpectSoundMap(row.record, newest);
            if (row.batch) ExpectSoundMap(row.batch->condition, newest);
        }
        for (const RemoteControlRow& row : table->controls) {
            SCOPED_TRACE("remote control " + std::to_string(row.code.command));
            ExpectSoundMap(row.record, newest);
        }
    }
}

TEST_F(AllRows, GetDeliversTheRecordAndRefusesAWrongLength) {
    ForEachRow(&ConfigRow::get, [&](const ConfigRow& row, const LoggedIn& login) {
        const RowCalls calls(row, login);
        const Wire bytes = SampleWireRecord(row.record, login.facts).value();
        const Wire reply = calls.Reply(bytes);
        Wire record(row.record.ClientSize());
        // The expected record comes from the row's own map. What is tested here is therefore the
        // way through the export, with its framing, item count and lengths, and not the map.
        ASSERT_OK(row.record.FromWire(bytes, record, login.facts));

        Wire output;
        device.Reply(row.get.deviceCommand, reply);
        ASSERT_OK(calls.Get(output));
        EXPECT_EQ(device.LastRequest(row.get.deviceCommand).body, calls.RequestHead(true));
        EXPECT_EQ(output, Wire(1, kUntouched) + Repeated(record, calls.Records()) + Wire(1, kUntouched));

        // The two wrong lengths give different errors: one byte too many counts as a buffer that
        // is too small, one too few as a version mismatch. A row that allows short replies is
        // spared the second.
        ExpectGetFails(calls, row.get.deviceCommand, reply + Wire(1), ZAFO_ERR_BUFFER_TOO_SMALL);
        if (!row.shortReply) {
            ExpectGetFails(calls, row.get.deviceCommand, reply.Slice(0, reply.size() - 1),
                           ZAFO_ERR_VERSION_MISMATCH);
        }
        // Spoils the start of the record. Only some maps refuse that, so the map is tried first,
        // and the error it leaves is the one that the export must report. LastError is read as an
        // argument, before the get inside ExpectGetFails can change it.
        const Wire wrongHead = Wire(bytes).U8(1, bytes[1] ^ 0x40).U8(2, 0);
        if (!row.record.FromWire(wrongHead, record, login.facts)) {
            ExpectGetFails(calls, row.get.deviceCommand, calls.Reply(wrongHead), LastError());
        }
        // What a short reply leaves out reads as zero, whatever the room held before.
        const Wire shorter = bytes.Slice(0, bytes.size() / 2);
        // The conversion in the condition also fills the expected record, which the trial with the
        // spoiled head may have overwritten.
        if (row.shortReply && !row.batch && row.record.FromPaddedWire(shorter, record, login.facts)) {
            device.Reply(row.get.deviceCommand, shorter);
            ASSERT_OK(calls.Get(output));
            EXPECT_EQ(output, Wire(1, kUntouched) + record + Wire(1, kUntouched));
        }
    });
}

// A record that a get converts straight into the caller's room: its map fails nowhere but at the length word,
// whatever the rest holds, and converts as it does through a room of its own (where the caller's is not
// aligned); a wrong word leaves the caller's room as it was.
TEST_F(AllRows, RecordsConvertedInPlaceFailOnlyAtTheirLengthWord) {
    const DeviceFacts& newest = m_logins.front().facts;
    constexpr uint32_t kSeeds = 200;
    size_t rows = 0;
    for (const ConfigTable* table : AllConfigTables()) {
        for (const ConfigRow& row : table->rows) {
            const Converter& map = row.record;
            if (!map.FailsOnlyAtItsLengthWord()) continue;
            SCOPED_TRACE("command " + std::to_string(row.get.command));
            ++rows;
            for (uint32_t seed = 0; seed < kSeeds; ++seed) {
                // The bytes vary with the seed, but the length word at the front is always right,
                // so no conversion has a reason to fail.
                const Wire bytes = Pattern(map.WireSize(), seed).U32(0, map.WireSize());
                Wire inPlace(map.ClientSize(), kUntouched);
                // One byte longer, so that the record can start at offset 1 and miss the alignment
                // that a direct conversion needs.
                Wire apart(map.ClientSize() + 1, kUntouched);
                ASSERT_OK(map.FromWire(bytes, inPlace, newest));
                ASSERT_OK(map.FromWire(bytes, MutableBytes(apart).subspan(1), newest));
                ASSERT_EQ(inPlace, apart.Slice(1)) << "seed " << seed;
            }
            // Tries a length word one too high, one too low and zero.
            for (const size_t length : {map.WireSize() + 1, map.WireSize() - 1, size_t{0}}) {
                Wire room(map.ClientSize(), kUntouched);
                EXPECT_FAILS(map.FromWire(Pattern(map.WireSize()).U32(0, length), room, newest),
                             ZAFO_ERR_VERSION_MISMATCH);
                EXPECT_EQ(room, Wire(map.ClientSize(), kUntouched));
            }
        }
    }
    // Keeps the test from passing without having checked anything. The number has to change when a
    // row with such a map is added or removed.
    EXPECT_EQ(rows, 3u);
}

TEST_F(AllRows, SetSendsTheRecordAndRefusesAShortOne) {
    ForEachRow(&ConfigRow::set, [&](const ConfigRow& row, const LoggedIn& login) {
        const RowCalls calls(row, login);
        const Wire records = Repeated(SampleClientRecord(row.record, login.facts).value(), calls.Records());
        Wire expected = calls.RequestHead(false);
        // The row's amendment is applied to a copy, while the export is given the records as the
        // caller wrote them. The request matches only if the library makes the same change itself.
        Wire amended = records;
        if (row.amendInput) row.amendInput(amended);
        ASSERT_OK(row.record.ListToWire(amended, calls.Records(), expected, login.facts));

        // On the single road this is an empty reply, and on the batch road it holds a status word
        // for each record if the row uses them.
        device.Reply(row.set.deviceCommand, calls.StatusWords());
        ASSERT_OK(calls.Set(records));
        EXPECT_EQ(device.LastRequest(row.set.deviceCommand).body, expected);
        // Only a row with a map has a record that can be cut short.
        if (row.record) {
            EXPECT_FAILS(calls.Set(records.Slice(0, records.size() - 1)), ZAFO_ERR_PARAMETER);
        }
    });
}

// Each public command of each row, through each export and on each road that reaches the row: the export of a
// direction that the row lacks fails with a parameter error and sends nothing, whatever the device would
// answer; the row's own direction sends the row's device command.
TEST_F(AllRows, EachExportServesOnlyTheDirectionsOfTheRowsForm) {
    for (const ConfigTable* table : AllConfigTables()) {
        for (const ConfigRow& row : table->rows) {
            for (const uint32_t command : {row.get.command, row.set.command}) {
                if (command == 0) continue;
                SCOPED_TRACE("command " + std::to_string(command));
                const LoggedIn* login = Reaching(row, command);
                ASSERT_NE(login, nullptr) << "no device reaches the row";
                // The list starts with the row's main road, batch or single. A batch row that also
                // takes single calls is tried on both.
                std::vector<bool> roads{row.batch.has_value()};
                if (row.batch && row.batch->alsoSingle) roads.push_back(false);
                for (const bool batchRoad : roads) {
                    for (const bool isGet : {true, false}) {
                        SCOPED_TRACE(std::string(isGet ? "get" : "set") + (batchRoad ? " batch" : " single"));
                        ExpectOwnDirectionOnly(RowCalls(row, *login, batchRoad), row, command, isGet);
                    }
                }
            }
        }
    }
}

TEST_F(AllRows, AllItemsNeverTrustsTheCount) {
    ForEachRow(&ConfigRow::get, [&](const ConfigRow& row, const LoggedIn& login) {
        if (!row.batch) return;
        // Room for the count word and exactly two records, so a third would not fit.
        Wire output(4 + kItems * row.record.ClientSize(), kUntouched);
        const auto getAll = [&](const Wire& reply) {
            device.Reply(row.get.deviceCommand, reply);
            return ZAFO_DVR_GetDeviceConfig(login.user, row.get.command, ZAFO_ALL_ITEMS, nullptr, 0, nullptr,
                                            output.data(), output.Size32());
        };
        // A limit of 0 marks a row that does not offer all items at once, and the request must
        // then be refused.
        if (row.batch->allItemsLimit == 0) {
            EXPECT_FAILS(getAll({}), ZAFO_ERR_PARAMETER);
            return;
        }
        const Wire items = Repeated(SampleWireRecord(row.record, login.facts).value(), kItems);
        EXPECT_FAILS(getAll(Words({kItems + 1}) + items), ZAFO_ERR_VERSION_MISMATCH);
        // In 32 bits, 0x40000000 times a record size that is a multiple of 4 wraps to 0, so a
        // length check on such a product would let this count through.
        EXPECT_FAILS(getAll(Words({0x40000000}) + items), ZAFO_ERR_VERSION_MISMATCH);
        EXPECT_OK(getAll(Words({0})));
        // The buffer has not been refilled since the two refused replies, so this also shows that
        // they wrote no record. An empty list sets the count word and nothing else.
        EXPECT_EQ(output, Wire(output.size(), kUntouched).U32(0, 0));
        EXPECT_OK(getAll(Words({kItems}) + items));
        EXPECT_EQ(output.LittleU32At(0), kItems);
    });
}

TEST_F(AllRows, RemoteControlsSendTheirRecord) {
    for (const ConfigTable* table : AllConfigTables()) {
        for (const RemoteControlRow& row : table->controls) {
            SCOPED_TRACE("remote control " + std::to_string(row.code.command));
            // As in ForEachRow, the lookup must end at this very row on at least one device, or
            // the row could never be used.
            const auto login = std::find_if(m_logins.begin(), m_logins.end(), [&](const auto& candidate) {
                return FindRemoteControl(row.code.command, candidate.facts) == &row;
            });
            ASSERT_NE(login, m_logins.end()) << "no device reaches the row";
            const Wire record = SampleClientRecord(row.record, login->facts).value();
            Wire expected;
            ASSERT_OK(row.record.ToWire(record, expected, login->facts));

            device.Reply(row.code.deviceCommand);
            ASSERT_OK(ZAFO_DVR_RemoteControl(login->user, row.code.command, record.data(), record.Size32()));
            EXPECT_EQ(device.LastRequest(row.code.deviceCommand).body, expected);
            // Without a record there is no length to get wrong, and taking 1 from a size of 0
            // would wrap.
            if (!row.record) continue;
            EXPECT_FAILS(
                ZAFO_DVR_RemoteControl(login->user, row.code.command, record.data(), record.Size32() - 1),
                ZAFO_ERR_PARAMETER);
        }
    }
}

}  // namespace
}  // namespace quorvex::test
