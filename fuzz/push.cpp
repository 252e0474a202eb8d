// The input as the request that opens a link to a listening server. It has no socket, so the answer fails and
// whatever the request started is stopped again.
#include "base/globalcontrol/LocalAddresses.h"
#include "base/protocol/PushHeader.h"
#include "base/usercontrol/UserCtrl.h"
#include "module/monitor/ListenQuests.h"
#include "support/HostileDevice.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::HostileDevice::Get();  // for a user that requests can name
    if (size < PUSH_HEADER::kSize) return 0;
    GetLocalAddresses().ForgetRefresh();  // as every input of the device does
    ListenMessage request{.peer = {}, .data = Bytes(data, size), .isPush = true};
    DispatchListenQuest(request);
    fuzz::Check(GetUserCount() == 1, "a request that fails neither adds nor removes a user");
    return 0;
}
