// The modules whose sessions the application holds by handle.
#pragma once

#include <cstdint>

namespace quorvex {

// Logout closes the modules in this order.
enum class ModuleId {
    Preview = 0,
    Vod = 1,
    FileSearch = 2,
    LogSearch = 3,
    Serial = 4,
    Upgrade = 5,
    Format = 6,
    Alarm = 7,
    VoiceTalk = 8,
    Unassigned = 9,  // free for tests of the frame
    VoiceCast = 10,
    PassiveDecode = 11,
    EmailTest = 12,
    Backup = 13,
    InquestUpload = 14,
    Expand = 15,
    FastConfig = 16,
    NetworkFlow = 17,
    Cms = 18,
    LongCfg = 19,
    AlarmUpgrade = 20,
    PicUpload = 21,
    AudioUpDown = 22,
    FaceSearch = 23,
    DvcsUpgrade = 24,
    Download = 25,
    T1Test = 26,
};

constexpr int kModuleCount = 27;

// Handles run from 0 to one less than this.
constexpr uint32_t MaxSessionsOf(ModuleId module) {
    switch (module) {
    case ModuleId::Alarm: return 1024;
    case ModuleId::VoiceCast: return 100;
    case ModuleId::Cms: return 2048;
    default: return 512;
    }
}

}  // namespace quorvex
