// A decoder's stream of status records, the link that carries it, and the replies of the matrix and video
// control system lists. The first byte picks what is asked; the rest is what the device sends, cut at each
// "<next>".
#include <quorvex/matrix_resources.h>
#include <quorvex/passive_decode.h>
#include <quorvex/vcs.h>

#include <functional>
#include <vector>

#include "jorm/bytes/ByteReader.h"
#include "module/matrix/StatusRecords.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr size_t kRoom = 3;  // items in the caller's arrays

// Off the socket, where how the bytes are cut would be left to chance.
void ReadStatuses(Bytes stream) {
    StatusRecordReader reader;
    size_t records = 0;
    size_t fed = 0;
    for (ByteReader input(stream); input.Remaining() > 0;) {
        const size_t length = std::min<size_t>(input.U8() + 1u, input.Remaining());
        // A copy, so that the sanitizer sees where the block ends.
        const Bytes block = input.Take(length);
        reader.Feed(Buffer(block.begin(), block.end()), [&](int32_t) { ++records; });
        fed += block.size();
    }
    fuzz::Check(reader.Pending() < StatusRecordReader::kRecordSize, "only a tail waits");
    fuzz::Check(records * StatusRecordReader::kRecordSize + reader.Pending() == fed,
                "no byte is lost or made up");
}

void PushStream(int32_t user, size_t size) {
    ZAFO_DVR_PASSIVE_DECODE_PARAM param{.byStreamMode = static_cast<uint8_t>(size % 3)};
    const int32_t handle = ZAFO_DVR_MatrixStartPassiveDecode(user, 1, &param);
    if (handle < 0) return;
    ZAFO_DVR_MatrixGetPassiveDecodeStatus(handle);
    fuzz::Check(ZAFO_DVR_MatrixStopPassiveDecode(handle), "a session stops");
}

template <typename Item, typename List>
void CheckFits(const List& list, const char* promise) {
    fuzz::Check(list.dwCount <= list.dwItemsSize / sizeof(Item), promise);
}

template <typename Item>
void AskList(ZAFO_BOOL(ZAFO_CALL* ask)(int32_t, ZAFO_DVR_MATRIX_LIST*), int32_t user) {
    std::vector<Item> items(kRoom);
    ZAFO_DVR_MATRIX_LIST list{.pItems = items.data(), .dwItemsSize = sizeof(Item) * kRoom};
    if (ask(user, &list)) CheckFits<Item>(list, "the items fit the array");
}

template <typename Item>
void AskCountedList(ZAFO_BOOL(ZAFO_CALL* ask)(int32_t, uint32_t, ZAFO_DVR_VCS_LIST*), int32_t user) {
    std::vector<Item> items(kRoom);
    ZAFO_DVR_VCS_LIST list{
        .dwSize = sizeof list, .pItems = items.data(), .dwItemsSize = sizeof(Item) * kRoom};
    if (ask(user, 1, &list)) CheckFits<Item>(list, "the items fit the array");
    ZAFO_DVR_VCS_LIST count{.dwSize = sizeof count};
    ask(user, 1, &count);
}

void AskDevices(int32_t user) {
    std::vector<ZAFO_DVR_VCS_DEVICE_ITEM> items(kRoom);
    ZAFO_DVR_VCS_DEVICE_LIST list{.pItems = items.data(), .dwItemsSize = sizeof items[0] * kRoom};
    if (ZAFO_DVR_GetDevList(user, &list)) CheckFits<ZAFO_DVR_VCS_DEVICE_ITEM>(list, "the devices fit");
}

const std::function<void(int32_t)> kAsks[] = {
    [](int32_t user) { AskList<ZAFO_DVR_VCS_WINDOW>(ZAFO_DVR_GetAllValidWinInfo, user); },
    [](int32_t user) { AskList<ZAFO_DVR_VCS_INPUT_STATUS>(ZAFO_DVR_GetScreenInputStatus, user); },
    [](int32_t user) { AskList<ZAFO_DVR_VCS_DISPLAY_SCREEN>(ZAFO_DVR_GetScreenList, user); },
    [](int32_t user) { AskCountedList<ZAFO_DVR_VCS_PLAN>(ZAFO_DVR_GetPlanList, user); },
    [](int32_t user) { AskCountedList<ZAFO_DVR_VCS_INPUT_SIGNAL>(ZAFO_DVR_GetInputSignalList, user); },
    AskDevices,
    [](int32_t user) { AskList<ZAFO_DVR_MATRIX_CAMERA>(ZAFO_DVR_MatrixGetAllCameraInfo, user); },
    [](int32_t user) { AskList<ZAFO_DVR_MATRIX_MONITOR>(ZAFO_DVR_MatrixGetAllMonitorInfo, user); },
    [](int32_t user) { AskList<ZAFO_DVR_MATRIX_TRUNK>(ZAFO_DVR_MatrixGetAllTrunkInfo, user); },
    [](int32_t user) { AskList<ZAFO_DVR_MATRIX_INFO>(ZAFO_DVR_MatrixGetAllMatrixInfo, user); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    if (size == 0) return 0;
    const size_t choice = data[0] % (std::size(kAsks) + 1);
    ReadStatuses(BytesAt(data + 1, size - 1));

    device.Play(data + 1, size - 1);
    if (choice == std::size(kAsks)) {
        PushStream(device.User(), size);
    } else {
        kAsks[choice](device.User());
    }
    return 0;
}
