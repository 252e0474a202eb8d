// A live view's reply, the framing of a standard stream, and the other replies of its family.
#include <quorvex/preview.h>
#include <quorvex/ptz.h>

#include "base/protocol/rtsp/RtpDeframer.h"
#include "base/usercontrol/UserCtrl.h"
#include "module/preview/StreamRequest.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

// Reads each byte, for the sanitizer to check.
void ZAFO_CALL Touch(int32_t, uint32_t type, const uint8_t* data, uint32_t size, void*) {
    const Buffer copy(data, data + size);
    fuzz::Check(type != ZAFO_STREAM_HEADER || copy.size() == 40, "a header has 40 bytes");
}

// Off the socket, where what arrives before the stop would be left to chance.
void Deframe(Bytes stream) {
    RtpDeframer deframer(RtpDeframer::Markers::PrivateOrDollar, 0);
    size_t delivered = 0;
    const size_t cut = stream.empty() ? 0 : stream.back() % stream.size();
    for (const Bytes block : {stream.first(cut), stream.subspan(cut)}) {
        deframer.ProcTcpData(block,
                             [&](Bytes packet) { delivered += Buffer(packet.begin(), packet.end()).size(); });
    }
    fuzz::Check(delivered <= stream.size(), "packets hold only bytes that came");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    Deframe(BytesAt(data, size));

    device.Play(data, size);
    const ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1, .dwBlocking = 1};
    const int32_t view = ZAFO_DVR_RealPlay_V40(device.User(), &info, nullptr, nullptr);
    ZAFO_DVR_SetRealDataCallBack(view, Touch, nullptr);
    ZAFO_DVR_SetStandardDataCallBack(view, Touch, nullptr);
    ZAFO_DVR_StopRealPlay(view);

    device.Play(data, size);
    if (const auto address = GetDeviceAddress(device.User()))
        GetRtspPort(device.User(), *address, size % 2 != 0);

    device.Play(data, size);
    ZAFO_DVR_PTZ_PROTOCOL_LIST list{};
    ZAFO_DVR_GetPTZProtocol(device.User(), &list);
    fuzz::Check(list.dwCount <= ZAFO_MAX_PTZ_PROTOCOLS, "the count fits the list");
    return 0;
}
