// A live view's reply and stream, stopped where the input says; the framing of a standard stream; and the
// other replies of its family. "<rtsp>" or "<ptz>" in front picks one of those.
#include <quorvex/preview.h>
#include <quorvex/ptz.h>

#include <atomic>

#include "base/protocol/rtsp/RtpDeframer.h"
#include "base/usercontrol/UserCtrl.h"
#include "module/preview/StreamRequest.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

std::atomic<int32_t> stoppedView = ZAFO_INVALID_HANDLE;

// Reads each byte, for the sanitizer to check.
void ZAFO_CALL Touch(int32_t view, uint32_t type, const uint8_t* data, uint32_t size, void*) {
    fuzz::Check(view != stoppedView, "no data comes after the stop");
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

void LiveView(fuzz::HostileDevice& device) {
    const ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1, .dwBlocking = 1};
    stoppedView = ZAFO_INVALID_HANDLE;
    const int32_t view = ZAFO_DVR_RealPlay_V40(device.User(), &info, nullptr, nullptr);
    if (view == ZAFO_INVALID_HANDLE) return;
    ZAFO_DVR_SetRealDataCallBack(view, Touch, nullptr);
    ZAFO_DVR_SetStandardDataCallBack(view, Touch, nullptr);
    device.AwaitStop([](const fuzz::HostileDevice::Progress& progress) { return progress.sending == 0; });
    fuzz::Check(ZAFO_DVR_StopRealPlay(view), "a live view stops");
    stoppedView = view;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    std::span input(data, size);
    Deframe(input);

    if (fuzz::TakeWord(input, "<rtsp>")) {
        device.Play(input.data(), input.size());
        const auto login = Device::Find(device.User());
        if (login && login->CheckLoggedIn()) GetRtspPort(*login, login->Record().address, size % 2 != 0);
    } else if (fuzz::TakeWord(input, "<ptz>")) {
        device.Play(input.data(), input.size());
        ZAFO_DVR_PTZ_PROTOCOL_LIST list{};
        ZAFO_DVR_GetPTZProtocol(device.User(), &list);
        fuzz::Check(list.dwCount <= ZAFO_MAX_PTZ_PROTOCOLS, "the count fits the list");
    } else {
        device.Play(data, size);
        LiveView(device);
    }
    return 0;
}
