// The replies to the calls that read one record or list from a device, outside the configuration tables: ATM,
// analysis, RAID, matrix and decoder calls, the device's lists, text messages, inquest rooms, pictures and
// files, and the XML abilities. The first byte picks the call; the rest is what the device sends, cut at each
// "<next>".
#include <quorvex/ability.h>
#include <quorvex/atm.h>
#include <quorvex/decoder_channels.h>
#include <quorvex/decoder_display.h>
#include <quorvex/decoder_links.h>
#include <quorvex/decoder_status.h>
#include <quorvex/device_lists.h>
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
#include <cstring>
#include <functional>
#include <type_traits>

#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

using Ask = std::function<void(int32_t user)>;

constexpr size_t kGuardSize = 64;
constexpr uint8_t kGuard = 0xA5;
constexpr size_t kFileRoom = 4096;

// A zeroed record with bytes behind it that no call may write.
template <typename Record>
class Guarded {
public:
    Guarded() : m_bytes(sizeof(Record) + kGuardSize) {
        std::fill(m_bytes.begin() + sizeof(Record), m_bytes.end(), kGuard);
        if constexpr (requires(Record record) { record.dwSize; }) {
            const auto size = static_cast<uint32_t>(sizeof(Record));
            std::memcpy(m_bytes.data() + offsetof(Record, dwSize), &size, sizeof size);
        }
    }
    ~Guarded() {
        fuzz::Check(std::all_of(m_bytes.begin() + sizeof(Record), m_bytes.end(),
                                [](uint8_t byte) { return byte == kGuard; }),
                    "nothing is written beyond the record");
    }

    Record* get() { return reinterpret_cast<Record*>(m_bytes.data()); }

private:
    std::vector<uint8_t> m_bytes;
};

// What a call takes to choose its record: the first channel, or a zeroed condition.
template <typename Key>
Key KeyOf() {
    if constexpr (std::is_pointer_v<Key>) {
        static std::remove_cv_t<std::remove_pointer_t<Key>> zero{};
        return &zero;
    } else {
        return Key{1};
    }
}

template <typename Record>
Ask Read(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, Record*)) {
    return [get](int32_t user) {
        Guarded<Record> record;
        get(user, record.get());
    };
}

template <typename Key, typename Record>
Ask Read(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, Key, Record*)) {
    return [get](int32_t user) {
        Guarded<Record> record;
        get(user, KeyOf<Key>(), record.get());
    };
}

template <typename First, typename Second, typename Record>
Ask Read(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, First, Second, Record*)) {
    return [get](int32_t user) {
        Guarded<Record> record;
        get(user, KeyOf<First>(), KeyOf<Second>(), record.get());
    };
}

// A call that fills the caller's buffer and says how much it wrote.
void CheckLength(bool given, uint32_t length, const char* promise) {
    fuzz::Check(!given || length <= kFileRoom, promise);
}

void Capture(int32_t user) {
    Guarded<std::array<uint8_t, kFileRoom>> room;
    const ZAFO_DVR_JPEG_PARAM param{};
    uint32_t length = 0;
    CheckLength(ZAFO_DVR_CaptureJPEGPicture_NEW(user, 1, &param, room.get(), kFileRoom, &length), length,
                "a picture fits the buffer");
}

void StoredPicture(int32_t user) {
    Guarded<std::array<uint8_t, kFileRoom>> room;
    uint32_t length = 0;
    CheckLength(ZAFO_DVR_GetPicture_V30(user, "picture", room.get(), kFileRoom, &length), length,
                "a picture fits the buffer");
}

void ConfigFile(int32_t user) {
    Guarded<std::array<uint8_t, kFileRoom>> room;
    uint32_t length = 0;
    CheckLength(ZAFO_DVR_GetConfigFile_V30(user, room.get(), kFileRoom, &length), length,
                "a file fits the buffer");
}

void MatrixConfigFile(int32_t user) {
    Guarded<std::array<uint8_t, kFileRoom>> room;
    const ZAFO_DVR_MATRIX_CONFIG_FILE_ID file{};
    uint32_t length = 0;
    CheckLength(ZAFO_DVR_MatrixGetConfigFile(user, &file, room.get(), kFileRoom, &length), length,
                "a file fits the buffer");
}

void SmsList(int32_t user) {
    const ZAFO_DVR_TIME_COMPACT start{};
    const ZAFO_DVR_TIME_COMPACT stop{};
    Guarded<ZAFO_DVR_SMS_LIST> list;
    ZAFO_DVR_GetSmsListInfo(user, &start, &stop, list.get());
}

void GlobalNumbers(int32_t user) {
    uint32_t first = 0;
    uint32_t second = 0;
    ZAFO_DVR_GetGlobalNum(user, &first, &second);
}

// The XML abilities, whose answers are converted, merged with templates or asked for in another version.
void Ability(int32_t user, uint32_t type) {
    constexpr std::string_view kCameraRequest = "<CAMERAPARA><ChannelNumber>1</ChannelNumber></CAMERAPARA>";
    // Names the channels whose records stand in for a device that has no XML of them.
    constexpr std::string_view kEncodeRequest =
        "<AudioVideoCompressInfo><VideoChannelNumber>1,2</VideoChannelNumber></AudioVideoCompressInfo>";
    const std::string_view request = type == ZAFO_ABILITY_ENCODE_ALL_V20 ? kEncodeRequest : kCameraRequest;
    Guarded<std::array<uint8_t, kFileRoom>> room;
    if (ZAFO_DVR_GetDeviceAbility(user, type, request.data(), static_cast<uint32_t>(request.size()),
                                  room.get(), kFileRoom) &&
        type <= ZAFO_ABILITY_FRONT_PARAM_V20) {
        fuzz::Check(std::find(room.get()->begin(), room.get()->end(), 0) != room.get()->end(),
                    "an answer is terminated");
    }
}

Ask AbilityOf(uint32_t type) {
    return [type](int32_t user) { Ability(user, type); };
}

const Ask kAsks[] = {
    Read(ZAFO_DVR_ClientGetframeformat),
    Read(ZAFO_DVR_ClientGetframeformat_V30),
    Read(ZAFO_DVR_GetAtmFrameFormat_V30),
    Read(ZAFO_DVR_GetAtmProtocol),
    Read(ZAFO_DVR_GetATMPortCFG),
    Read(ZAFO_DVR_GetPDList),
    Read(ZAFO_DVR_GetArrayList),
    Read(ZAFO_DVR_GetArraySpaceAlloc),
    Read(ZAFO_DVR_GetVDList),
    Read(ZAFO_DVR_GetDiskList),
    Read(ZAFO_DVR_GetFendoInfoList),
    Read(ZAFO_DVR_GetIPCProtoList),
    Read(ZAFO_DVR_GetUpnpNatState),
    Read(ZAFO_DVR_GetMobileDevStatus),
    Read(ZAFO_DVR_GetDialParam),
    Read(ZAFO_DVR_GetSmsContent),
    SmsList,
    Read(ZAFO_DVR_InquestGetCDWState),
    Read(ZAFO_DVR_InquestGetCDWState_V30),
    Read(ZAFO_DVR_InquestGetPIPStatus_V30),
    Read(ZAFO_DVR_InquestGetPIPStatus_V40),
    Read(ZAFO_DVR_InquestGetEncryptState),
    Read(ZAFO_DVR_GetTrackMode),
    Read(ZAFO_DVR_GetVCADrawMode),
    Read(ZAFO_DVR_GetBehaviorParamKey),
    Read(ZAFO_DVR_GetSceneMode),
    Read(ZAFO_DVR_GetVCAVersion),
    Read(ZAFO_DVR_GetPtzPosition),
    Read(ZAFO_DVR_GetPatrolTrack),
    Read(ZAFO_DVR_GetPositionLimitAngle),
    Read(ZAFO_DVR_GetPatrolLimitAngle),
    Read(ZAFO_DVR_GetPositionRule),
    Read(ZAFO_DVR_GetPositionRule_V41),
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
    Read(ZAFO_DVR_GetHistoricData),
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
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    // So that the XML abilities are converted and completed, not passed on as they come.
    static const bool parsing = [] {
        const ZAFO_DVR_LOCAL_SETTINGS settings{.byParseAbilities = 1};
        return ZAFO_DVR_SetSDKLocalConfig(&settings);
    }();
    fuzz::Check(parsing, "abilities are parsed");
    if (size == 0) return 0;
    device.Play(data + 1, size - 1);
    kAsks[data[0] % std::size(kAsks)](device.User());
    return 0;
}
