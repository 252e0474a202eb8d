// The replies to the calls that read one record or list from a device, outside the configuration tables: ATM,
// analysis, RAID, matrix and decoder calls, the device's lists, text messages, inquest rooms, pictures and
// files, and the XML abilities, with the calls that write what some of them read. The first byte picks the
// call; then come what the call takes from the input (the device's version, keys, counts and records, zeros
// where the input ends), and the rest is what the device sends, cut at each "<next>".
#include <quorvex/ability.h>
#include <quorvex/atm.h>
#include <quorvex/capture_alarms.h>
#include <quorvex/decoder_channels.h>
#include <quorvex/decoder_display.h>
#include <quorvex/decoder_links.h>
#include <quorvex/decoder_status.h>
#include <quorvex/device_lists.h>
#include <quorvex/file_upload.h>
#include <quorvex/inquest.h>
#include <quorvex/matrix_control.h>
#include <quorvex/matrix_scenes.h>
#include <quorvex/matrix_systems.h>
#include <quorvex/mobile.h>
#include <quorvex/raid.h>
#include <quorvex/sdk.h>
#include <quorvex/search.h>
#include <quorvex/tools.h>
#include <quorvex/vca.h>
#include <quorvex/work_state.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <type_traits>

#include "base/protocol/Versions.h"
#include "jorm/Time.h"
#include "support/Guarded.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

using fuzz::Guarded;
using fuzz::GuardedBytes;
using fuzz::kHasSizeWord;
using fuzz::SetSizeWord;
// The fixed buffers for files and abilities have exactly this many bytes, while RoomSize goes up
// to one byte short of twice as many.
constexpr size_t kFileRoom = 4096;

// What an input gives its call before the device answers: whom the call meets, and its keys and records.
class Input {
public:
    // Holds only a view of the bytes, so they must outlive the object; nothing is copied until a
    // call takes something.
    explicit Input(std::span<const uint8_t> bytes) : m_rest(bytes) {}

    // Never fails: when less is left than asked, it copies what there is and leaves the end of the
    // target alone. The target must therefore be zeroed beforehand. With 3 bytes left and 8 asked
    // for, the first 3 are filled, the other 5 stay as they were, and the next call gets nothing.
    void TakeInto(void* target, size_t size) {
        const size_t taken = std::min(size, m_rest.size());
        // An empty span may have a null pointer, which memcpy must not be given even for a length
        // of zero.
        if (taken > 0) std::memcpy(target, m_rest.data(), taken);
        m_rest = m_rest.subspan(taken);
    }
    template <typename Value>
    Value Take() {
        // The braces zero the value, which is what makes a key defined when the input ends early.
        Value value{};
        TakeInto(&value, sizeof value);
        return value;
    }
    // With its right size word, unless the byte before it is odd.
    template <typename Record>
    std::unique_ptr<Record> TakeRecord() {
        // Takes a byte of its own ahead of the record. At the end of the input it reads as 0,
        // which is even, so a record of zeros still gets its right size word.
        const bool asGiven = Take<uint8_t>() % 2;
        // make_unique value-initializes the record, so the part that a short input does not reach
        // is zero.
        auto record = std::make_unique<Record>();
        TakeInto(record.get(), sizeof(Record));
        // Has to follow TakeInto, which would otherwise write the input's bytes over the size
        // word.
        if (!asGiven) SetSizeWord<Record>(reinterpret_cast<uint8_t*>(record.get()));
        return record;
    }
    // Shrinks with each value taken. Whoever hands it to the device must have taken all keys and
    // records first, or the same bytes would serve both as a key and as a reply.
    std::span<const uint8_t> Rest() const { return m_rest; }

private:
    std::span<const uint8_t> m_rest;
};

// Of the login reply, where the library finds the feature bits of the analysis.
constexpr size_t kCapabilityByte = 64;
constexpr uint8_t kHasV41Analysis = 0x08;

// A capability of 0 leaves the login bytes as a plain Identity has them, so only the version
// differs from the usual device.
sim::Identity DeviceOf(uint32_t version, uint8_t capability = 0) {
    sim::Identity identity;
    identity.version = version;
    if (capability != 0) identity.loginBytes[kCapabilityByte] = capability;
    return identity;
}

// The usual device first, then the generations at which the calls change their commands and records.
const sim::Identity kDevices[] = {
    sim::Identity{},
    DeviceOf(kDeviceVersion41, kHasV41Analysis),
    DeviceOf(kDeviceVersion40),
    DeviceOf(kDeviceVersion30),
    DeviceOf(kDeviceVersion30 - 1),
};

// The device answers with the rest of the input from here on.
int32_t Meet(const Input& input, size_t device = 0) {
    // Index of the identity that the device bears now, kept from one input to the next. Starting
    // at 0 relies on the device beginning as kDevices[0].
    static size_t met = 0;
    auto& hostile = fuzz::HostileDevice::Get();
    // The identity changes only when the index differs from that of the last meeting. A call that
    // names no index gets the usual device back, even if the input before it met an older one.
    if (device != met) hostile.Become(kDevices[device]);
    met = device;
    hostile.Play(input.Rest().data(), input.Rest().size());
    return hostile.User();
}

// A device that the input picks.
int32_t MeetChosen(Input& input) {
    // Meet holds the input by reference and reads its rest only in its body, after the byte here
    // is gone, so the device never sends that byte. A byte of 7 gives 7 % 5 = 2, the device of
    // kDeviceVersion40.
    return Meet(input, input.Take<uint8_t>() % std::size(kDevices));
}

using Ask = std::function<void(Input& input)>;

// What a call takes to choose its record: the first channel, or a zeroed condition.
template <typename Key>
Key KeyOf() {
    // A pointer key gets the address of a static record, one for each key type, because a local
    // one would be gone when the function returns. The const of the pointed-to type is stripped so
    // that the record can be declared without an initial value from the caller.
    if constexpr (std::is_pointer_v<Key>) {
        static std::remove_cv_t<std::remove_pointer_t<Key>> zero{};
        return &zero;
    } else {
        return Key{1};
    }
}

// The three forms of Read differ in how many keys stand before the record, and the signature of
// the export picks the form. They take nothing from the input, so everything after the first byte
// is the device's to send. The result is dropped: calls whose record should be checked go through
// ReadList or ReadChosen.
template <typename Record>
Ask Read(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, Record*)) {
    return [get](Input& input) {
        const int32_t user = Meet(input);
        Guarded<Record> record;
        get(user, record.get());
    };
}

// Key is deduced from the export, so the same form serves a channel number and a pointer to a
// condition.
template <typename Key, typename Record>
Ask Read(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, Key, Record*)) {
    return [get](Input& input) {
        const int32_t user = Meet(input);
        Guarded<Record> record;
        get(user, KeyOf<Key>(), record.get());
    };
}

// Both keys come from KeyOf: two numbers are both 1, and two pointers of the same type share one
// zeroed record.
template <typename First, typename Second, typename Record>
Ask Read(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, First, Second, Record*)) {
    return [get](Input& input) {
        const int32_t user = Meet(input);
        Guarded<Record> record;
        get(user, KeyOf<First>(), KeyOf<Second>(), record.get());
    };
}

// A key that is a record's pointer takes the record from the input.
template <typename Key>
using Held = std::conditional_t<std::is_pointer_v<Key>, std::remove_cv_t<std::remove_pointer_t<Key>>, Key>;

// Turns a held key back into what the export takes. Key has to be named by the caller, since it
// cannot be deduced through Held. For a pointer the result points into the caller's variable,
// which must live until the export returns.
template <typename Key>
Key Pass(Held<Key>& held) {
    if constexpr (std::is_pointer_v<Key>) {
        return &held;
    } else {
        return held;
    }
}

// A record that was read says what it is, and counts no more entries than it holds.
template <typename Record>
void CheckRead(bool read, const Record& record) {
    // A call that failed promises nothing about the record, which may be partly filled.
    if (!read) return;
    if constexpr (kHasSizeWord<Record>) {
        fuzz::Check(record.dwSize == sizeof(Record), "a record read has its own size");
    }
    // Which check applies is settled at compile time by the record's members: an array struEntry
    // with dwCount, else with byCount. A record with neither passes without a count check, so a
    // new record with other member names needs a check of its own, as in AtmProtocols.
    if constexpr (requires {
                      record.dwCount;
                      record.struEntry;
                  }) {
        // A full array is allowed: for 16 entries a count of 16 passes and 17 does not.
        fuzz::Check(record.dwCount <= std::size(record.struEntry), "a count within the array");
    } else if constexpr (requires {
                             record.byCount;
                             record.struEntry;
                         }) {
        fuzz::Check(record.byCount <= std::size(record.struEntry), "a count within the array");
    }
}

// A list of the usual device's.
template <typename Record>
Ask ReadList(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, Record*)) {
    return [get](Input& input) {
        const int32_t user = Meet(input);
        Guarded<Record> record;
        // The record goes in by reference, so CheckRead sees it as the call left it, whichever
        // argument is evaluated first.
        CheckRead(get(user, record.get()), *record.get());
    };
}

// The same from a device of the input's choice, with keys from the input.
template <typename Record, typename... Keys, typename Get>
Ask ReadKeyed(Get get) {
    // Callers name Record and Keys, and only the type of the export is deduced. The input is laid
    // out as the keys in parameter order, then the byte that picks the device, then the replies.
    return [get](Input& input) {
        // Braces evaluate their elements from left to right, so the keys come off the input in the
        // order of the parameters. Parentheses would leave that order to the compiler, and one
        // input could mean different things in two builds.
        std::tuple<Held<Keys>...> keys{input.Take<Held<Keys>>()...};
        const int32_t user = MeetChosen(input);
        Guarded<Record> record;
        const bool read =
            std::apply([&](Held<Keys>&... key) { return get(user, Pass<Keys>(key)..., record.get()); }, keys);
        // Unlike in Read, the keys may be out of range here and the device may be an old one, yet
        // a record that is reported as read must hold to the same promises.
        CheckRead(read, *record.get());
    };
}

// These overloads only split the export's signature: the record stands last there, while ReadKeyed
// wants it named first and the keys after it.
template <typename Record>
Ask ReadChosen(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, Record*)) {
    return ReadKeyed<Record>(get);
}

template <typename Key, typename Record>
Ask ReadChosen(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, Key, Record*)) {
    return ReadKeyed<Record, Key>(get);
}

template <typename First, typename Second, typename Record>
Ask ReadChosen(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, First, Second, Record*)) {
    return ReadKeyed<Record, First, Second>(get);
}

// A record of the input's, and keys before it, written to a device of the input's choice.
template <typename Record, typename... Keys, typename Set>
Ask WriteKeyed(Set set) {
    // The input is laid out as the keys, the byte that decides on the size word, the record, the
    // byte that picks the device, then the replies. What the export returns is not looked at, as a
    // refusal is a fair answer to a made-up record.
    return [set](Input& input) {
        std::tuple<Held<Keys>...> keys{input.Take<Held<Keys>>()...};
        // Taken before the meeting, because MeetChosen gives the device everything that is left.
        const auto record = input.TakeRecord<Record>();
        const int32_t user = MeetChosen(input);
        std::apply([&](Held<Keys>&... key) { set(user, Pass<Keys>(key)..., record.get()); }, keys);
    };
}

// The const in the signature keeps it out of the deduced Record, which TakeRecord has to be able
// to fill.
template <typename Record>
Ask Write(ZAFO_BOOL(ZAFO_CALL* set)(int32_t, const Record*)) {
    return WriteKeyed<Record>(set);
}

template <typename Key, typename Record>
Ask Write(ZAFO_BOOL(ZAFO_CALL* set)(int32_t, Key, const Record*)) {
    return WriteKeyed<Record, Key>(set);
}

template <typename First, typename Second, typename Record>
Ask Write(ZAFO_BOOL(ZAFO_CALL* set)(int32_t, First, Second, const Record*)) {
    return WriteKeyed<Record, First, Second>(set);
}

// The calls that take only values.
template <typename... Keys>
Ask Words(ZAFO_BOOL(ZAFO_CALL* call)(int32_t, Keys...)) {
    // Works as WriteKeyed does without a record: all parameters after the user are keys, and a
    // pointer among them would again point into the tuple.
    return [call](Input& input) {
        std::tuple<Held<Keys>...> keys{input.Take<Held<Keys>>()...};
        const int32_t user = MeetChosen(input);
        std::apply([&](Held<Keys>&... key) { call(user, Pass<Keys>(key)...); }, keys);
    };
}

// A call that fills the caller's buffer and says how much it wrote.
void CheckLength(bool given, uint32_t length, uint32_t room, const char* promise) {
    // A length equal to the room passes, and a failed call may leave any length behind.
    fuzz::Check(!given || length <= room, promise);
}

// The room's size is the input's, or none.
uint32_t RoomSize(Input& input) {
    // Gives 0 to 8191: 5000 stays 5000, 8192 becomes 0 and 65535 becomes 8191. An input that has
    // ended gives 0, so a caller that needs a buffer has to raise it, as Capture does.
    return input.Take<uint16_t>() % (2 * kFileRoom);
}

void Capture(Input& input) {
    const auto channel = input.Take<int32_t>();
    const auto param = input.Take<ZAFO_DVR_JPEG_PARAM>();
    // At least one byte, so this call always has a real buffer; asking for the length alone is
    // left to StoredPicture and ConfigFile. The type is spelled out because std::max cannot deduce
    // one from a uint32_t and an int.
    GuardedBytes room(std::max<uint32_t>(RoomSize(input), 1));
    const int32_t user = Meet(input);
    uint32_t length = 0;
    CheckLength(ZAFO_DVR_CaptureJPEGPicture_NEW(user, channel, &param, room.data(), room.size(), &length),
                length, room.size(), "a picture fits the buffer");
}

// A room of none asks only for the length, which is no more than the device sent.
uint32_t LimitOf(const GuardedBytes& room, const Input& input) {
    // May be used after the meeting, since Meet takes nothing from the input and its rest is still
    // what the device was given to send. With no room and 300 bytes left, the limit is 300.
    return room.size() ? room.size() : static_cast<uint32_t>(input.Rest().size());
}

// Makes a room of none a null pointer together with a size of 0, rather than a pointer to an empty
// buffer.
uint8_t* DataOf(GuardedBytes& room) {
    return room.size() ? room.data() : nullptr;
}

void StoredPicture(Input& input) {
    GuardedBytes room(RoomSize(input));
    const int32_t user = Meet(input);
    uint32_t length = 0;
    CheckLength(ZAFO_DVR_GetPicture_V30(user, "picture", DataOf(room), room.size(), &length), length,
                LimitOf(room, input), "a picture fits the buffer");
}

void ConfigFile(Input& input) {
    GuardedBytes room(RoomSize(input));
    const int32_t user = Meet(input);
    uint32_t length = 0;
    CheckLength(ZAFO_DVR_GetConfigFile_V30(user, DataOf(room), room.size(), &length), length,
                LimitOf(room, input), "a file fits the buffer");
}

void MatrixConfigFile(Input& input) {
    const int32_t user = Meet(input);
    // The room does not depend on the input, so the whole rest goes to the device and the size is
    // never zero here.
    Guarded<std::array<uint8_t, kFileRoom>> room;
    const ZAFO_DVR_MATRIX_CONFIG_FILE_ID file{};
    uint32_t length = 0;
    CheckLength(ZAFO_DVR_MatrixGetConfigFile(user, &file, room.get(), kFileRoom, &length), length, kFileRoom,
                "a file fits the buffer");
}

// In a folder of this process's own, so that runs side by side keep apart.
std::filesystem::path Scratch(const std::string& name) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorvex-fuzz-replies-" + std::to_string(getpid()));
    // Runs at each call: a folder that is there already is no error, and one removed in the
    // meantime comes back.
    std::filesystem::create_directories(folder);
    return folder / name;
}

// What the device sends goes to a file.
void ToFile(Input& input) {
    // All three values are taken whatever the choice, though only the capture uses the last two,
    // so the replies start at the same place for each of the calls.
    const auto choice = input.Take<uint8_t>();
    const auto channel = input.Take<int32_t>();
    const auto param = input.Take<ZAFO_DVR_JPEG_PARAM>();
    const int32_t user = Meet(input);
    // The name is the same each time, so a call may find the file that an earlier input left
    // there.
    const std::string path = Scratch("fetched").string();
    switch (choice % 3) {
    case 0: ZAFO_DVR_GetPicture(user, "picture", path.c_str()); break;
    case 1: ZAFO_DVR_GetConfigFile(user, path.c_str()); break;
    default: ZAFO_DVR_CaptureJPEGPicture(user, channel, &param, path.c_str()); break;
    }
}

// The device's pictures go to buffers as long as the input, which no picture of it can outgrow.
void Snap(Input& input) {
    const auto choice = input.Take<uint8_t>();
    const auto channel = input.Take<int32_t>();
    const auto condition = input.Take<ZAFO_DVR_MANUAL_SNAP_COND>();
    // Nothing more is taken after this line, so the size is exactly what the device gets to send.
    const uint32_t room = static_cast<uint32_t>(input.Rest().size());
    GuardedBytes pictures[5]{GuardedBytes(room), GuardedBytes(room), GuardedBytes(room), GuardedBytes(room),
                             GuardedBytes(room)};
    Guarded<ZAFO_DVR_SNAP_RESULT> result;
    ZAFO_DVR_SNAP_RESULT& record = *result.get();
    // The two low bits are independent: 0 is a manual snap without these buffers, 1 historic data
    // without them, 2 a manual snap with them, and 3 historic data with them.
    if (choice & 2) {
        record.pPicture1 = pictures[0].data();
        record.pPicture2 = pictures[1].data();
        record.pPicture4 = pictures[2].data();
        record.pPicture5 = pictures[3].data();
        record.pPicture6 = pictures[4].data();
    }
    // Copied before the call, which writes to the very record that holds the pointers; afterwards
    // there would be nothing left to compare with.
    const ZAFO_DVR_SNAP_RESULT given = record;
    const int32_t user = Meet(input);
    // A failed call ends the run here, before the pointers are compared.
    if (choice & 1 ? !ZAFO_DVR_GetHistoricData(user, channel, &record)
                   : !ZAFO_DVR_ManualSnap(user, &condition, &record))
        return;
    fuzz::Check(record.pPicture1 == given.pPicture1 && record.pPicture2 == given.pPicture2 &&
                    record.pPicture4 == given.pPicture4 && record.pPicture5 == given.pPicture5 &&
                    record.pPicture6 == given.pPicture6,
                "the caller's pointers stay");
}

// A count that the device gives, into a buffer of the input's size.
void SmsList(Input& input) {
    const auto start = input.Take<ZAFO_DVR_TIME_COMPACT>();
    const auto stop = input.Take<ZAFO_DVR_TIME_COMPACT>();
    GuardedBytes items(RoomSize(input));
    Guarded<ZAFO_DVR_SMS_LIST> list;
    // The list carries its own buffer: the pointer and the size in bytes must be set together
    // before the call and describe the same room.
    list.get()->pItems = reinterpret_cast<ZAFO_DVR_SMS_ITEM*>(items.data());
    list.get()->dwBufferSize = items.size();
    const int32_t user = MeetChosen(input);
    if (ZAFO_DVR_GetSmsListInfo(user, &start, &stop, list.get())) {
        fuzz::Check(uint64_t{list.get()->dwCount} * sizeof(ZAFO_DVR_SMS_ITEM) < items.size(),
                    "the items fit the buffer");
    }
}

void GlobalNumbers(Input& input) {
    const int32_t user = Meet(input);
    uint32_t first = 0;
    uint32_t second = 0;
    ZAFO_DVR_GetGlobalNum(user, &first, &second);
}

void AtmProtocols(Input& input) {
    const int32_t user = MeetChosen(input);
    Guarded<ATM_PROTOCOL_LIST> list;
    if (!ZAFO_DVR_GetAtmProtocol(user, list.get())) return;
    // The counts sit in each group rather than at the top of the list, where CheckRead would look,
    // so they are checked one group at a time.
    for (const ZAFO_DVR_ATM_PROTOCOL_GROUP& group : list.get()->struGroup) {
        fuzz::Check(group.dwCount <= std::size(group.struProtocol), "a count within the array");
    }
}

void AtmPort(Input& input) {
    const int32_t user = MeetChosen(input);
    uint16_t port = 0;
    ZAFO_DVR_GetATMPortCFG(user, &port);
}

// Sizes of the input's choice, for buffers of the input's bytes.
void Calibration(Input& input) {
    // Sizes run from 0 to 31, so the question always fits its array.
    constexpr uint32_t kLargest = 32;
    const auto mode = input.Take<uint8_t>() % 5;
    const auto channel = input.Take<int32_t>();
    const uint32_t inSize = input.Take<uint8_t>() % kLargest;
    const uint32_t outSize = input.Take<uint8_t>() % kLargest;
    std::array<uint8_t, kLargest> question{};
    // When the input is shorter than inSize, the rest of the question stays zero but the call is
    // still told the full size: with 20 asked for and 6 left, it gets 6 bytes and 14 zeros.
    input.TakeInto(question.data(), inSize);
    // Exactly as long as the call is told, so even one byte too many falls outside it.
    GuardedBytes answer(outSize);
    const int32_t user = Meet(input);
    ZAFO_DVR_VerifyCalibration(user, mode, channel, question.data(), inSize, answer.data(), outSize);
}

// Null when the input says so: a missing room tells an older device from a newer one.
const ZAFO_DVR_INQUEST_ROOM* RoomOf(Input& input, ZAFO_DVR_INQUEST_ROOM& room) {
    constexpr uint8_t kNoRoom = 0x80;
    // The top bit decides on null and the other seven are the index: 0x03 gives room 3, and 0x83
    // gives null. The pointer returned is the caller's own room, which must outlive the call.
    const auto choice = input.Take<uint8_t>();
    room.byRoomIndex = choice & ~kNoRoom;
    return choice & kNoRoom ? nullptr : &room;
}

// ReadChosen would not do here, because Pass always gives the address of a key and could never
// leave the room out.
template <typename Record>
Ask ReadInRoom(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, const ZAFO_DVR_INQUEST_ROOM*, Record*)) {
    return [get](Input& input) {
        ZAFO_DVR_INQUEST_ROOM room{};
        const ZAFO_DVR_INQUEST_ROOM* chosen = RoomOf(input, room);
        const int32_t user = MeetChosen(input);
        Guarded<Record> record;
        get(user, chosen, record.get());
    };
}

// The room's byte comes first, then the record with the byte before it, then the device's byte.
template <typename Record>
Ask WriteInRoom(ZAFO_BOOL(ZAFO_CALL* set)(int32_t, const ZAFO_DVR_INQUEST_ROOM*, const Record*)) {
    return [set](Input& input) {
        ZAFO_DVR_INQUEST_ROOM room{};
        const ZAFO_DVR_INQUEST_ROOM* chosen = RoomOf(input, room);
        const auto record = input.TakeRecord<Record>();
        const int32_t user = MeetChosen(input);
        set(user, chosen, record.get());
    };
}

// Pairs the two exports of one action, so that one entry of kAsks covers both. The room is taken
// from the input even when the plain export, which has no use for it, is called; that keeps the
// layout the same for both.
Ask DiscWriting(ZAFO_BOOL(ZAFO_CALL* plain)(int32_t, uint32_t),
                ZAFO_BOOL(ZAFO_CALL* inRoom)(int32_t, const ZAFO_DVR_INQUEST_ROOM*, uint32_t)) {
    return [plain, inRoom](Input& input) {
        ZAFO_DVR_INQUEST_ROOM room{};
        const ZAFO_DVR_INQUEST_ROOM* chosen = RoomOf(input, room);
        const auto value = input.Take<uint32_t>();
        const auto which = input.Take<uint8_t>();
        const int32_t user = MeetChosen(input);
        which % 2 ? inRoom(user, chosen, value) : plain(user, value);
    };
}

void SecretKeyCheck(Input& input) {
    const int32_t user = MeetChosen(input);
    uint32_t result = 0;
    ZAFO_DVR_InquestCheckSecretKey(user, &result);
}

void EncryptState(Input& input) {
    const auto value = input.Take<uint32_t>();
    const int32_t user = MeetChosen(input);
    uint32_t state = 0;
    ZAFO_DVR_InquestGetEncryptState(user, value, &state);
}

// The file that an upload announces: its length is the input's, its name may be too long.
std::string UploadSource(Input& input) {
    constexpr size_t kLongest = 2048;
    constexpr uint16_t kLongName = 0x8000;
    // Still short enough for the usual file systems, which allow 255 bytes, so the file itself can
    // be created.
    constexpr size_t kNameTooLong = 140;
    const auto choice = input.Take<uint16_t>();
    // The low 11 bits are the length and the top bit picks the name: 0x8005 is a file of 5 bytes
    // with the long name. A length of 0 makes an empty file.
    const size_t length = choice % kLongest;
    const std::filesystem::path path =
        choice & kLongName ? Scratch(std::string(kNameTooLong, 'n')) : Scratch("upload");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before an upload opens it. Both names are used again by later inputs, each of which replaces
    // the content.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(length, 'u');
    return path.string();
}

// Until the device has its say, or has let go of the link for a while.
void RunUpload(int32_t handle, int32_t(ZAFO_CALL* state)(int32_t, uint32_t*),
               ZAFO_BOOL(ZAFO_CALL* close)(int32_t)) {
    constexpr std::chrono::milliseconds kGrace(200);
    constexpr uint32_t kPollPause = 1000;
    // A start that was refused leaves no handle to poll or close.
    if (handle == ZAFO_INVALID_HANDLE) return;
    auto& device = fuzz::HostileDevice::Get();
    // Counted from the start of the polling, not from the moment the device falls silent. A device
    // that is still sending may go on past it.
    const auto deadline = std::chrono::steady_clock::now() + kGrace;
    for (;;) {
        uint32_t percent = 0;
        const int32_t now = state(handle, &percent);
        // The percentage is not checked when the state is negative.
        fuzz::Check(now < 0 || percent <= 100, "progress is a percentage");
        // Any other state, be it success or failure, is final. The same two constants are used for
        // the uploads of ZAFO_DVR_UploadFile.
        if (now != INQUEST_UPLOAD_RUNNING && now != INQUEST_UPLOAD_WAITING) break;
        const fuzz::HostileDevice::Progress progress = device.Now();
        // With no link open there is nothing to wait for. With a link open but nothing more to
        // send, the library gets the rest of the grace to take in what came.
        if (progress.open == 0 || (progress.sending == 0 && std::chrono::steady_clock::now() > deadline))
            break;
        JORM_USleep(kPollPause);
    }
    // Each way out of the loop leads here, so the handle is closed before the next input starts.
    close(handle);
}

void Upload(Input& input) {
    const auto choice = input.Take<uint8_t>();
    ZAFO_DVR_INQUEST_ROOM room{};
    const ZAFO_DVR_INQUEST_ROOM* chosen = RoomOf(input, room);
    const auto condition = input.TakeRecord<ZAFO_DVR_TRANSFER_COND>();
    // Half of the choices announce a length of 0 while the pointer to the condition stays valid.
    const auto extraLength = input.Take<uint8_t>() % 2 ? uint32_t{sizeof *condition} : 0;
    const std::string path = UploadSource(input);
    const int32_t user = MeetChosen(input);
    // Each start goes with the state and close calls of its own family; a handle from
    // ZAFO_DVR_UploadFile is not for the inquest calls, nor the other way round.
    switch (choice % 3) {
    case 0:
        return RunUpload(ZAFO_DVR_InquestUploadFile(user, path.c_str()), ZAFO_DVR_InquestGetUploadState,
                         ZAFO_DVR_InquestUploadClose);
    case 1:
        return RunUpload(ZAFO_DVR_InquestUploadFile_V30(user, chosen, path.c_str()),
                         ZAFO_DVR_InquestGetUploadState, ZAFO_DVR_InquestUploadClose);
    default:
        return RunUpload(
            ZAFO_DVR_UploadFile(user, ZAFO_UPLOAD_WITH_CONDITION, condition.get(), extraLength, path.c_str()),
            ZAFO_DVR_GetUploadState, ZAFO_DVR_UploadClose);
    }
}

// The XML abilities, whose answers are converted, merged with templates or asked for in another version.
void Ability(int32_t user, uint32_t type) {
    constexpr std::string_view kCameraRequest = "<CAMERAPARA><ChannelNumber>1</ChannelNumber></CAMERAPARA>";
    // Names the channels whose records stand in for a device that has no XML of them.
    constexpr std::string_view kEncodeRequest =
        "<AudioVideoCompressInfo><VideoChannelNumber>1,2</VideoChannelNumber></AudioVideoCompressInfo>";
    // The size given to the call is that of the view, without the terminator of the literal.
    const std::string_view request = type == ZAFO_ABILITY_ENCODE_ALL_V20 ? kEncodeRequest : kCameraRequest;
    Guarded<std::array<uint8_t, kFileRoom>> room;
    if (ZAFO_DVR_GetDeviceAbility(user, type, request.data(), static_cast<uint32_t>(request.size()),
                                  room.get(), kFileRoom) &&
        type <= ZAFO_ABILITY_FRONT_PARAM_V20) {
        // The terminator has to lie within the room. The check is limited by the numeric order of
        // the ability constants: types above ZAFO_ABILITY_FRONT_PARAM_V20 are called but not held
        // to it.
        fuzz::Check(std::find(room.get()->begin(), room.get()->end(), 0) != room.get()->end(),
                    "an answer is terminated");
    }
}

Ask AbilityOf(uint32_t type) {
    // Always meets the usual device, and takes nothing from the input before the replies.
    return [type](Input& input) { Ability(Meet(input), type); };
}

// The position of an entry is part of the input format, as the first byte is an index into this
// table. An entry put in the middle shifts the meaning of saved inputs; one added at the end
// leaves alone the bytes below the old count. The entries only store calls, and no device is met
// until one of them runs.
const Ask kAsks[] = {
    ReadChosen(ZAFO_DVR_ClientGetframeformat),
    ReadChosen(ZAFO_DVR_ClientGetframeformat_V30),
    ReadChosen(ZAFO_DVR_GetAtmFrameFormat_V30),
    AtmProtocols,
    AtmPort,
    ReadList(ZAFO_DVR_GetPDList),
    ReadList(ZAFO_DVR_GetArrayList),
    ReadChosen(ZAFO_DVR_GetArraySpaceAlloc),
    ReadList(ZAFO_DVR_GetVDList),
    ReadList(ZAFO_DVR_GetDiskList),
    ReadList(ZAFO_DVR_GetFendoInfoList),
    ReadList(ZAFO_DVR_GetIPCProtoList),
    Read(ZAFO_DVR_GetUpnpNatState),
    Read(ZAFO_DVR_GetMobileDevStatus),
    ReadChosen(ZAFO_DVR_GetDialParam),
    ReadChosen(ZAFO_DVR_GetSmsContent),
    SmsList,
    ReadChosen(ZAFO_DVR_InquestGetCDWState),
    ReadInRoom(ZAFO_DVR_InquestGetCDWState_V30),
    ReadInRoom(ZAFO_DVR_InquestGetPIPStatus_V30),
    ReadInRoom(ZAFO_DVR_InquestGetPIPStatus_V40),
    EncryptState,
    Read(ZAFO_DVR_GetTrackMode),
    Read(ZAFO_DVR_GetVCADrawMode),
    Read(ZAFO_DVR_GetBehaviorParamKey),
    Read(ZAFO_DVR_GetSceneMode),
    Read(ZAFO_DVR_GetVCAVersion),
    Read(ZAFO_DVR_GetPtzPosition),
    Read(ZAFO_DVR_GetPatrolTrack),
    Read(ZAFO_DVR_GetPositionLimitAngle),
    Read(ZAFO_DVR_GetPatrolLimitAngle),
    ReadChosen(ZAFO_DVR_GetPositionRule),
    ReadChosen(ZAFO_DVR_GetPositionRule_V41),
    Read(ZAFO_DVR_MatrixGetAlarmShowMode),
    GlobalNumbers,
    Read(ZAFO_DVR_GetPTZProtocol_Ex),
    MatrixConfigFile,
    Read(ZAFO_DVR_MatrixGetSceneCfg),
    Read(ZAFO_DVR_MatrixGetCurrentSceneMode),
    Read(ZAFO_DVR_MatrixGetSubSystemInfo),
    Read(ZAFO_DVR_MatrixGetSubSystemInfo_V40),
    Read(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo),
    Read(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V40),
    Read(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V41),
    Read(ZAFO_DVR_MatrixGetUnitedMatrixInfo),
    Read(ZAFO_DVR_GetUnitedMatrixInfo),
    Read(ZAFO_DVR_MatrixGetGatewayInfo),
    Read(ZAFO_DVR_MatrixGetEncodeJoint),
    Read(ZAFO_DVR_MatrixGetDeviceStatus),
    Read(ZAFO_DVR_MatrixGetDeviceStatus_V41),
    Read(ZAFO_DVR_GetDecoderState),
    Read(ZAFO_DVR_GetDecCurLinkStatus),
    Read(ZAFO_DVR_MatrixGetDecChanStatus),
    Read(ZAFO_DVR_MatrixGetDecChanInfo),
    Read(ZAFO_DVR_MatrixGetDecChanInfo_V30),
    Read(ZAFO_DVR_MatrixGetDecChanInfo_V41),
    Read(ZAFO_DVR_MatrixGetLoopDecChanEnable),
    Read(ZAFO_DVR_MatrixGetVideoStandard),
    Read(ZAFO_DVR_MatrixGetDecChanEnable),
    Read(ZAFO_DVR_MatrixGetDecChanCfg),
    Read(ZAFO_DVR_MatrixGetRemotePlayStatus),
    Read(ZAFO_DVR_MatrixGetDisplayCfg),
    Read(ZAFO_DVR_MatrixGetDisplayCfg_V40),
    Read(ZAFO_DVR_MatrixGetDisplayCfg_V41),
    Read(ZAFO_DVR_GetAlarmOut),
    Read(ZAFO_DVR_GetAlarmOut_V30),
    Snap,
    Read(ZAFO_DVR_GetHistoricDataInfo),
    Read(ZAFO_DVR_GetVcaDevWorkState),
    Capture,
    StoredPicture,
    ConfigFile,
    AbilityOf(ZAFO_ABILITY_BASIC),
    AbilityOf(ZAFO_ABILITY_NETWORK),
    AbilityOf(ZAFO_ABILITY_ENCODE_CURRENT),
    AbilityOf(ZAFO_ABILITY_ENCODE_ALL_V10),
    AbilityOf(ZAFO_ABILITY_ENCODE_ALL_V20),
    AbilityOf(ZAFO_ABILITY_FRONT_PARAM_V10),
    AbilityOf(ZAFO_ABILITY_FRONT_PARAM_V20),
    AbilityOf(ZAFO_ABILITY_RAID),
    AbilityOf(ZAFO_ABILITY_USER),
    AbilityOf(ZAFO_ABILITY_BY_REQUEST_ROOT),
    AbilityOf(ZAFO_ABILITY_DECODER_XML),
    AbilityOf(ZAFO_ABILITY_VIDEO_PIC),
    Write(ZAFO_DVR_ClientSetframeformat),
    Write(ZAFO_DVR_ClientSetframeformat_V30),
    Write(ZAFO_DVR_SetAtmFrameFormat_V30),
    Words(ZAFO_DVR_SetATMPortCFG),
    Write(ZAFO_DVR_SetPositionRule),
    Write(ZAFO_DVR_SetPositionRule_V41),
    Calibration,
    Write(ZAFO_DVR_SetDialParam),
    ReadChosen(ZAFO_DVR_InquestGetPIPStatus),
    ReadChosen(ZAFO_DVR_InquestGetCDRWScheme),
    ReadChosen(ZAFO_DVR_InquestGetSystemInfo),
    ReadChosen(ZAFO_DVR_InquestGetDeviceVersion),
    Write(ZAFO_DVR_InquestSetPIPStatus),
    WriteInRoom(ZAFO_DVR_InquestSetPIPStatus_V30),
    WriteInRoom(ZAFO_DVR_InquestSetPIPStatus_V40),
    Write(ZAFO_DVR_InquestSetCDRWScheme),
    Write(ZAFO_DVR_InquestDeleteFile),
    WriteInRoom(ZAFO_DVR_InquestDeleteFile_V30),
    Write(ZAFO_DVR_InquestCDWByFile),
    DiscWriting(ZAFO_DVR_InquestStartCDW, ZAFO_DVR_InquestStartCDW_V30),
    DiscWriting(ZAFO_DVR_InquestStopCDW, ZAFO_DVR_InquestStopCDW_V30),
    SecretKeyCheck,
    Write(ZAFO_DVR_InquestSetSecretKey),
    Words(ZAFO_DVR_InquestStreamEncrypt),
    Write(ZAFO_DVR_InquestSetSystemInfo),
    WriteInRoom(ZAFO_DVR_InquestSendMessage),
    Upload,
    ToFile,
    Write(ZAFO_DVR_CreateVDEx),
    Write(ZAFO_DVR_UpdateFendoInfo),
};

}  // namespace
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::HostileDevice::Get();
    // So that the XML abilities are converted and completed, not passed on as they come.
    static const bool parsing = [] {
        // Members not named here are zero. The settings are made once for the process, at the
        // first input.
        const ZAFO_DVR_LOCAL_SETTINGS settings{.byParseAbilities = 1};
        return ZAFO_DVR_SetSDKLocalConfig(&settings);
    }();
    fuzz::Check(parsing, "abilities are parsed");
    // Without a first byte there is no call to pick, and size - 1 would wrap around to a huge
    // length.
    if (size == 0) return 0;
    // An input of one byte is valid: the keys and records are then zeros and the device has
    // nothing to send.
    Input input({data + 1, size - 1});
    kAsks[data[0] % std::size(kAsks)](input);
    return 0;
}
