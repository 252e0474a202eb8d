// The rows of the command tables: which device command and which record stand behind a public command.
#pragma once

#include "base/protocol/DeviceCommand.h"
#include "base/usercontrol/Device.h"
#include "base/wire/Converter.h"

namespace quorvex {

// One configuration call, as the caller made it.
struct CONFIG_PARAM {
    const Device& login;
    uint32_t command = 0;
    bool isGet = false;
    int32_t channel = 0;
    Bytes input;          // the caller's records on a set
    MutableBytes output;  // and their room on a get

    // The batch calls only.
    uint32_t count = 0;  // 1 to ZAFO_MAX_BATCH_ITEMS, or ZAFO_ALL_ITEMS
    Bytes conditions;
    uint32_t* statusList = nullptr;  // null, or a word for each item

    size_t RecordBytes() const { return isGet ? output.size() : input.size(); }
    const DeviceFacts& Facts() const { return login.Facts(); }
};

using DeviceTest = bool (*)(const DeviceFacts&);

template <uint32_t Version>
bool IsBelow(const DeviceFacts& device) {
    return device.version < Version;
}

template <uint32_t Version>
bool IsAtLeast(const DeviceFacts& device) {
    return device.version >= Version;
}

// The version from which a device has the second picture and user records.
constexpr uint32_t kDeviceVersion14 = 0x0104155E;

struct CommandCode {
    uint32_t command = 0;  // public; 0 for a direction that the row lacks
    uint32_t deviceCommand = 0;
    CommandFacts facts;

    constexpr CommandCode() = default;
    constexpr CommandCode(uint32_t publicCommand, quorvex::DeviceCommand device)
        : command(publicCommand), deviceCommand(device.code), facts(device.facts) {}
    constexpr CommandCode(uint32_t publicCommand, uint32_t device, Pace pace)
        : CommandCode(publicCommand, {device, pace}) {}

    quorvex::DeviceCommand ToDevice() const { return {deviceCommand, facts}; }
};

// Code that serves a call in place of the road's one exchange: through older commands, as a rule.
// The road has checked that the caller's buffer holds the row's records.
struct Routine {
    bool (*serve)(const CONFIG_PARAM&) = nullptr;
    DeviceTest when = nullptr;       // null: on every device
    bool reportsRecordSize = false;  // on a get, as the road does, rather than the size of the buffer
};

enum class Channel { NotSent, Sent, SentOnGet };

// How the caller's buffer must compare with the records that it is to hold.
enum class Fit { AtLeast, Exact, ExactOnSet };

// A row of the batch calls. Its request is the count, the conditions and, on a set, the records; its reply is
// the records of a get and a status word for each item. The members name the ways in which a row departs from
// that.
struct BatchForm {
    enum class CountWord { BigEndian, HostOrder, None };

    Converter condition;  // empty: none are needed or sent
    Fit conditionFit = Fit::Exact;
    Fit recordFit = Fit::Exact;
    CountWord countWord = CountWord::BigEndian;
    bool oneCondition = false;  // whatever the count
    bool oneRecord = false;     // likewise
    bool statusWords = true;
    bool replyLeadsWithCount = false;  // on a get; the reply to ZAFO_ALL_ITEMS always does
    bool leadingCountChecked = false;  // against the count that was asked for
    uint32_t allItemsLimit = 0;        // the most items of a ZAFO_ALL_ITEMS reply; 0: there is no such form
    bool alsoSingle = false;           // ZAFO_DVR_GetDVRConfig and ZAFO_DVR_SetDVRConfig reach the row too
};

// The exports that a row serves. A call through the export of a direction that the row lacks fails with a
// parameter error and sends nothing: a read must never send a write, nor a write report a read as done.
enum class Form {
    Reading,             // `get.command`, through the getters
    Writing,             // `set.command`, through the setters
    ReadingAndWriting,   // `get.command` through the getters, `set.command` through the setters
    ReadingIgnoresSets,  // as Reading; a set of `get.command` succeeds and sends nothing
};

// A member that every row must state: it has no default, so a row that leaves it out doesn't compile.
template <typename Value>
struct Stated {
    constexpr Stated(Value given) : value(given) {}
    Value value;
};

// The export that was called decides the direction; the row's form says which directions it serves.
struct ConfigRow {
    CommandCode get;
    CommandCode set;
    Stated<Form> form;
    Converter record;
    Channel channel = Channel::NotSent;
    Fit fit = Fit::AtLeast;
    bool shortReply = false;     // the missing bytes read as zero
    uint8_t getRequestFlag = 0;  // for the request header
    uint8_t setRequestFlag = 0;
    DeviceTest onlyFor = nullptr;  // of several rows with one command, the first that fits the device holds
    Routine routine;
    std::optional<BatchForm> batch;
    void (*amendInput)(MutableBytes) = nullptr;  // corrects the caller's own record before a set

    // Whether the export of `isGet` may take the row with `command`.
    bool Serves(uint32_t command, bool isGet) const {
        const Form served = form.value;
        if (isGet) return served != Form::Writing && command == get.command;
        if (served == Form::ReadingIgnoresSets) return command == get.command;
        return served != Form::Reading && command == set.command;
    }
    bool IgnoresSets() const { return form.value == Form::ReadingIgnoresSets; }
    quorvex::DeviceCommand DeviceCommandFor(bool isGet) const { return (isGet ? get : set).ToDevice(); }
    bool UsesRoutine(const DeviceFacts& device) const {
        return routine.serve && (!routine.when || routine.when(device));
    }
};

struct RemoteControlRow {
    CommandCode code;
    Converter record;  // empty: the command takes none
    DeviceTest onlyFor = nullptr;
    bool ignoresInput = false;  // without a record: input is passed over rather than refused
    bool needsInput = false;    // with one: no input is refused rather than sent as an empty body
};

// What one file adds to the chain. ConfigTables.cpp lists them.
struct ConfigTable {
    std::span<const ConfigRow> rows;
    std::span<const RemoteControlRow> controls;
};

}  // namespace quorvex
