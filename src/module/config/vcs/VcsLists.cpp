#include "module/config/vcs/VcsLists.h"

#include "base/error/LastError.h"
#include "base/protocol/Versions.h"
#include "module/config/matrix/ItemLists.h"
#include "module/config/vcs/VcsRecords.h"

namespace quorvex {
namespace {

constexpr ListCommand kWindows{
    .code = 0x1119A2, .timeoutMs = 15000, .replyLimit = 20480, .logAs = "GetWinListInfo"};
constexpr ListCommand kInputStatus{
    .code = 0x1119AF, .timeoutMs = 15000, .replyLimit = 17924, .logAs = "GetInputStatus"};
constexpr ListCommand kScreens{.code = 0x1119C8, .replyLimit = 14340};
constexpr ListCommand kPlans{.code = 0x1119AC, .replyLimit = 51460};
constexpr ListCommand kSignals{.code = 0x1119B2, .replyLimit = 176132};
constexpr ListCommand kOlderSignals{.code = 0x1119B2, .replyLimit = 77064};
constexpr ListCommand kDevices{.code = 0x1119C1, .replyLimit = 1822724};

constexpr uint32_t kListSizeOn32Bits = 84;

// Without an array, only the count is wanted.
template <typename List>
bool Deliver(const ListReply& reply, const Converter& item, List& list) {
    list.dwCount = reply.Count();
    return list.pItems ? reply.ConvertInto(item, MutableBytesAt(list.pItems, list.dwItemsSize))
                       : reply.Holds(item);
}

std::optional<ListReply> AskSelected(const Device& device, const ListCommand& command, uint32_t selector,
                                     ZAFO_DVR_VCS_LIST& list) {
    if (list.dwSize != sizeof list && list.dwSize != kListSizeOn32Bits)
        return Fail(ZAFO_ERR_VERSION_MISMATCH);
    if (!CheckBothOrNeither(list.pItems, list.dwItemsSize)) return Failure();
    list.dwSize = sizeof list;
    return ListReply::Ask(device, command, ByteWriter().U32(selector).View());
}

}  // namespace

bool ReadVcsWindows(const Device& device, ZAFO_DVR_MATRIX_LIST& list) {
    return ReadMatrixList(device, kWindows, ByteWriter().U16(list.wSelector).U16(0).View(), ConvertVcsWindow,
                          list);
}

bool ReadVcsInputStatus(const Device& device, ZAFO_DVR_MATRIX_LIST& list) {
    return ReadMatrixList(device, kInputStatus, ByteWriter().U32(0).View(), ConvertVcsInputStatus, list);
}

bool ReadVcsScreens(const Device& device, ZAFO_DVR_MATRIX_LIST& list) {
    if (!CheckBothOrNeither(list.pItems, list.dwItemsSize)) return Failure();
    const auto reply = ListReply::Ask(device, kScreens, {});
    if (!reply) return Failure();
    list.dwSize = sizeof list;
    if (!Deliver(*reply, ConvertVcsListedScreen, list)) return Failure();
    list.dwItemsSize = list.dwCount * uint32_t{sizeof(ZAFO_DVR_VCS_DISPLAY_SCREEN)};
    return true;
}

bool ReadVcsPlans(const Device& device, uint32_t selector, ZAFO_DVR_VCS_LIST& list) {
    const auto reply = AskSelected(device, kPlans, selector, list);
    return reply && Deliver(*reply, ConvertVcsPlan, list);
}

bool ReadVcsSignals(const Device& device, uint32_t selector, ZAFO_DVR_VCS_LIST& list) {
    const bool isOlder = device.Facts().version < kDeviceVersion40;
    auto reply = AskSelected(device, isOlder ? kOlderSignals : kSignals, selector, list);
    if (!reply) return Failure();
    if (isOlder) reply->AssumeCount(ZAFO_VCS_MAX_ITEMS);
    return Deliver(*reply, ConvertVcsInputSignal, list);
}

bool ReadVcsDevices(const Device& device, ZAFO_DVR_VCS_DEVICE_LIST& list) {
    if (!CheckBothOrNeither(list.pItems, list.dwItemsSize)) return Failure();
    const auto reply = ListReply::Ask(device, kDevices, {});
    if (!reply) return Failure();
    list.dwItemSize = sizeof(ZAFO_DVR_VCS_DEVICE_ITEM);
    return Deliver(*reply, ConvertVcsDeviceItem, list);
}

}  // namespace quorvex
