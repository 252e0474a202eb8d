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

// Either command leads to the row; the export that was called decides the direction.
struct ConfigRow {
    CommandCode get;
    CommandCode set;
    Converter record;
    Channel channel = Channel::NotSent;
    Fit fit = Fit::AtLeast;
    bool setOnly = false;        // a get is a parameter error, before any traffic
    bool shortReply = false;     // the missing bytes read as zero
    uint8_t getRequestFlag = 0;  // for the request header
    uint8_t setRequestFlag = 0;
    DeviceTest onlyFor = nullptr;  // of several rows with one command, the first that fits the device holds
    Routine routine;
    std::optional<BatchForm> batch;
    void (*amendInput)(MutableBytes) = nullptr;  // corrects the caller's own record before a set

    bool IsGetCommand(uint32_t command) const { return command == get.command; }
    quorvex::DeviceCommand DeviceCommandFor(uint32_t command) const {
        return (IsGetCommand(command) ? get : set).ToDevice();
    }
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
