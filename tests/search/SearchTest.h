#pragma once

#include <quorvex/log_search.h>

#include <cstring>

#include "support/DeviceTest.h"

namespace quorvex::test {

constexpr uint32_t kFiles = 0x30100;
constexpr uint32_t kFilesV30 = 0x111040;
constexpr ZAFO_DVR_TIME_WORDS kStart{2020, 1, 2, 3, 4, 5};
constexpr ZAFO_DVR_TIME_WORDS kStop{2020, 1, 2, 6, 7, 8};
// The same two, as UTC.
constexpr uint32_t kStartSeconds = 1577934245;
constexpr uint32_t kStopSeconds = 1577945228;

inline Wire Times() {
    return Words({2020, 1, 2, 3, 4, 5, 2020, 1, 2, 6, 7, 8});
}

inline Wire Records(uint32_t count, const Wire& records) {
    return Packet(Words({27, count}) + records);
}

inline Wire Finished() {
    return Packet(Words({26}));
}

template <typename Cond>
Cond WithTimes() {
    Cond cond{};
    cond.struStartTime = kStart;
    cond.struStopTime = kStop;
    return cond;
}

// Polls until there is something to tell.
template <typename Poll, typename Record>
int32_t Await(Poll poll, int32_t handle, Record& record) {
    int32_t status = ZAFO_FIND_WAITING;
    Eventually([&] { return (status = poll(handle, &record)) != ZAFO_FIND_WAITING; });
    return status;
}

class SearchTest : public DeviceTest {
protected:
    // The device answers each such search with these frames, and keeps the link.
    void Serve(uint32_t command, const Wire& frames) {
        device.On(command, [frames](const sim::Request&, sim::Connection& link) {
            link.Reply();
            link.Send(frames);
            link.WaitForClose();
        });
    }
    void ServeOne(uint32_t command, const Wire& record) { Serve(command, Records(1, record) + Finished()); }

    template <typename Record>
    static Record First(int32_t(ZAFO_CALL* poll)(int32_t, Record*), int32_t handle) {
        Record record;
        std::memset(&record, 0xEE, sizeof record);
        EXPECT_EQ(Await(poll, Valid(handle), record), ZAFO_FIND_RECORD);
        return record;
    }

    Wire Sent(uint32_t command) { return device.LastRequest(command).body; }
    int32_t FindFile() { return ZAFO_DVR_FindFile(user, 1, 0, &kStart, &kStop); }
};

}  // namespace quorvex::test
