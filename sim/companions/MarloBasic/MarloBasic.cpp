// An edition that can open its channels and close them again, and lacks every other function.
#include "companions/Marlo/Control.h"
#include "companions/Recorder.h"

namespace quorvex::sim {
namespace {

constexpr int32_t kOk = 0;
constexpr uint32_t kChannelCount = 2;

}  // namespace

STAND_IN_API int32_t STAND_IN_CALL HW_InitDecDevice(uint32_t* count) {
    *count = kChannelCount;
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL HW_ReleaseDecDevice() {
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL HW_ChannelOpen(int32_t index, uint32_t* handle) {
    *handle = Marlo::kFirstHandle + static_cast<uint32_t>(index);
    return Record(__func__, kOk, index);
}

STAND_IN_API int32_t STAND_IN_CALL HW_ChannelClose(uint32_t handle) {
    return Record(__func__, kOk, handle);
}

}  // namespace quorvex::sim
