// The replies of the face calls, whose records announce pictures behind them: of the black list, or with
// "<background>" in front, of the background picture.
#include <quorvex/face.h>

#include "support/HostileDevice.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> room(ZAFO_FACE_PICTURE_BUFFER_SIZE);
    auto& device = fuzz::HostileDevice::Get();
    fuzz::SpeedUpPeriods();
    std::span input(data, size);
    if (fuzz::TakeWord(input, "<background>")) {
        uint32_t length = 0;
        device.Play(input.data(), input.size());
        if (ZAFO_DVR_FindBackgroundPic(device.User(), 1, room.data(), &length)) {
            fuzz::Check(length < input.size(), "the picture came from the device");
        }
        return 0;
    }

    ZAFO_VCA_BLACKLIST_PICTURES pictures{};
    for (auto& slot : pictures.struSlot) {
        slot.pPicture[0] = slot.pPicture[1] = room.data();
    }
    device.Play(data, size);
    if (ZAFO_DVR_GetBlackListPicture(device.User(), 1, &pictures)) {
        fuzz::Check(pictures.dwPictureCount <= ZAFO_MAX_BLACKLIST_PICTURES, "the count fits the slots");
    }
    return 0;
}
