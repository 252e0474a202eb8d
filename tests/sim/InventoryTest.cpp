// The program's device refuses a number that a 4-channel recorder has nothing of, as that recorder does, and
// takes the same request for a number that it has.
#include <quorvex/quorvex.h>

#include "sim/app/Family.h"
#include "support/DeviceTest.h"
#include "support/Expect.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

class ProgramDevice : public DeviceTest {
protected:
    ProgramDevice() { sim::Family::TeachAll(device); }
};

constexpr ZAFO_DVR_TIME_WORDS kFrom{2024, 1, 1, 8, 0, 0};
constexpr ZAFO_DVR_TIME_WORDS kTo{2024, 1, 1, 9, 0, 0};

// Starts what a request starts and ends it again; true when it started.
using Call = std::function<bool(int32_t user, int32_t number)>;

bool Ended(int32_t handle, ZAFO_BOOL(ZAFO_CALL* stop)(int32_t)) {
    return handle != ZAFO_INVALID_HANDLE && stop(handle);
}

bool WatchLive(int32_t user, int32_t channel) {
    ZAFO_DVR_LIVEVIEW_INFO info{};
    info.lChannel = channel;
    info.dwLinkMode = ZAFO_LINK_TCP;
    info.dwBlocking = ZAFO_TRUE;
    return Ended(ZAFO_DVR_RealPlay_V40(user, &info, nullptr, nullptr), ZAFO_DVR_StopRealPlay);
}

template <typename Record>
bool ReadConfig(int32_t user, uint32_t command, int32_t channel) {
    Record record{};
    uint32_t returned = 0;
    return ZAFO_DVR_GetDVRConfig(user, command, channel, &record, sizeof record, &returned);
}

bool WritePicture(int32_t user, int32_t channel) {
    ZAFO_DVR_PICTURE_EX_CFG picture{};
    picture.dwSize = sizeof picture;
    return ZAFO_DVR_SetDVRConfig(user, ZAFO_CFG_SET_PICTURE_EX, channel, &picture, sizeof picture);
}

bool Search(int32_t user, int32_t channel) {
    ZAFO_DVR_FILE_SEARCH_COND_V40 cond{};
    cond.dwChannel = static_cast<uint32_t>(channel);
    cond.dwFileType = 0xFF;
    cond.struStartTime = kFrom;
    cond.struStopTime = kTo;
    return Ended(ZAFO_DVR_FindFile_V40(user, &cond), ZAFO_DVR_FindClose_V30);
}

bool Download(int32_t user, int32_t channel) {
    const TempFolder folder;
    const std::string path = folder.Path("part.rec");
    return Ended(ZAFO_DVR_GetFileByTime(user, channel, &kFrom, &kTo, path.c_str()), ZAFO_DVR_StopGetFile);
}

bool Talk(int32_t user, int32_t channel) {
    return Ended(ZAFO_DVR_StartVoiceCom_MR_V30(user, static_cast<uint32_t>(channel), nullptr, nullptr),
                 ZAFO_DVR_StopVoiceCom);
}

struct Refusal {
    const char* request;
    Call call;
    int32_t present;
    std::vector<int32_t> missing;
    uint32_t error;
};

std::vector<Refusal> Refusals() {
    const std::vector<int32_t> channels = {0, 5, 9, 33};
    return {
        {"live view", WatchLive, 1, channels, ZAFO_ERR_BAD_CHANNEL},
        {"key frame", ZAFO_DVR_MakeKeyFrame, 4, channels, ZAFO_ERR_BAD_CHANNEL},
        {"key frame of the sub stream", ZAFO_DVR_MakeKeyFrameSub, 2, channels, ZAFO_ERR_BAD_CHANNEL},
        {"camera movement",
         [](int32_t user, int32_t channel) { return ZAFO_DVR_PTZControl_Other(user, channel, 21, 0); }, 1,
         channels, ZAFO_ERR_BAD_CHANNEL},
        {"camera movement at a speed",
         [](int32_t user, int32_t channel) {
             return ZAFO_DVR_PTZControlWithSpeed_Other(user, channel, 21, 1, 3);
         },
         3, channels, ZAFO_ERR_BAD_CHANNEL},
        {"picture read",
         [](int32_t user, int32_t channel) {
             return ReadConfig<ZAFO_DVR_PICTURE_EX_CFG>(user, ZAFO_CFG_GET_PICTURE_EX, channel);
         },
         1, channels, ZAFO_ERR_BAD_CHANNEL},
        {"picture change", WritePicture, 4, channels, ZAFO_ERR_BAD_CHANNEL},
        {"compression read",
         [](int32_t user, int32_t channel) {
             return ReadConfig<ZAFO_DVR_COMPRESSION_CFG>(user, ZAFO_CFG_GET_COMPRESSION, channel);
         },
         2, channels, ZAFO_ERR_BAD_CHANNEL},
        {"schedule read",
         [](int32_t user, int32_t channel) {
             return ReadConfig<ZAFO_DVR_CFG1004>(user, ZAFO_CFG_GET_1004, channel);
         },
         3, channels, ZAFO_ERR_BAD_CHANNEL},
        {"search", Search, 1, channels, ZAFO_ERR_BAD_CHANNEL},
        {"download by time", Download, 4, channels, ZAFO_ERR_BAD_CHANNEL},
        {"talk", Talk, 1, {0, 2, 3}, ZAFO_ERR_BAD_CHANNEL},
        {"alarm output",
         [](int32_t user, int32_t output) { return ZAFO_DVR_SetAlarmOut(user, output, 1); },
         0,
         {1, 4, 255},
         ZAFO_ERR_BAD_ALARM_PORT},
        {"serial block",
         [](int32_t user, int32_t port) {
             return ZAFO_DVR_SendToSerialPort(user, static_cast<uint32_t>(port), 0, "x", 1);
         },
         2,
         {0, 3, 255},
         ZAFO_ERR_BAD_SERIAL_PORT},
    };
}

TEST_F(ProgramDevice, RefusesWhatAFourChannelRecorderLacks) {
    for (const Refusal& refusal : Refusals()) {
        SCOPED_TRACE(refusal.request);
        EXPECT_OK(refusal.call(user, refusal.present));
        for (const int32_t number : refusal.missing) {
            SCOPED_TRACE(number);
            EXPECT_FAILS(refusal.call(user, number), refusal.error);
        }
    }
}

// A link to a serial port is no feature of the simulator; a port that it lacks is refused for that first.
TEST_F(ProgramDevice, RefusesASerialLinkToAPortThatItLacks) {
    EXPECT_NO_HANDLE(ZAFO_DVR_SerialStart(user, 1, nullptr, nullptr), ZAFO_ERR_UNSUPPORTED);
    EXPECT_NO_HANDLE(ZAFO_DVR_SerialStart(user, 3, nullptr, nullptr), ZAFO_ERR_BAD_SERIAL_PORT);
}

}  // namespace
}  // namespace quorvex::test
