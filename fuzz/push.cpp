// The input as the request that opens a link to a listening server. Only a live view gets a socket, so for
// other requests the answer fails and whatever they started is stopped again. After "<shared>" (all live
// views over UDP share one port) or "<udp>" (each has its own), the pieces between "<next>" are the
// datagrams that the device sends to the live view's port. The harness chooses the port: a free one, or one
// that is taken when the request names an odd one.
#include <quorvex/callbacks.h>
#include <quorvex/preview.h>
#include <quorvex/push.h>
#include <quorvex/sdk.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "base/globalcontrol/LocalAddresses.h"
#include "base/protocol/PushHeader.h"
#include "base/usercontrol/UserCtrl.h"
#include "jorm/Socket.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/cms/PushCommands.h"
#include "module/monitor/ListenQuests.h"
#include "sim/device/Server.h"
#include "sim/device/Socket.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr uint8_t kSharedPort = 1;
constexpr uint8_t kOwnPorts = 2;
// Where the request's body names the port and the key of a live view over UDP.
constexpr size_t kUdpPortAt = PUSH_HEADER::kSize + 14;
constexpr size_t kKeyAt = PUSH_HEADER::kSize + 20;
constexpr size_t kPrefixSize = 8;
constexpr std::string_view kLast = "the last datagram";
// A device that keeps the link open as long as the live view lasts, but no longer than that.
constexpr sim::Duration kLongestView = std::chrono::seconds(10);
constexpr auto kDatagramWait = std::chrono::seconds(1);

std::string request;
std::atomic<int32_t> offeredView = ZAFO_INVALID_HANDLE;
std::atomic<int32_t> stoppedView = ZAFO_INVALID_HANDLE;

// The last datagram has come through.
std::mutex mutex;
std::condition_variable arrived;
bool lastArrived = false;
std::string sent;

void ZAFO_CALL Touch(int32_t view, uint32_t type, const uint8_t* data, uint32_t size, void*) {
    fuzz::Check(view != stoppedView, "no data comes after the stop");
    const std::string_view bytes(reinterpret_cast<const char*>(data), data ? size : 0);
    if (type == ZAFO_STREAM_HEADER) {
        fuzz::Check(request.find(bytes) != std::string::npos, "the header is the one the device sent");
        return;
    }
    const std::lock_guard lock(mutex);
    fuzz::Check(sent.find(bytes) != std::string::npos, "a datagram holds only bytes that came");
    if (bytes == kLast) lastArrived = true;
    arrived.notify_all();
}

int32_t ZAFO_CALL Accept(int32_t, int32_t view, const ZAFO_DVR_LIVE_VIEW_OFFER*, void*) {
    offeredView = view;
    ZAFO_DVR_SetRealDataCallBack(view, Touch, nullptr);
    return 0;
}

uint32_t CommandOf(Bytes message) {
    return ByteReader(message).At(8).U32();
}

// The device's end of the link that a live view takes: it reads the answer and then waits.
class LinkPair {
public:
    LinkPair()
        : m_server([](sim::Connection& link) {
              link.ReadSome();
              link.WaitForClose(kLongestView);
          }) {}

    Socket Connect() {
        Socket socket = Socket::Tcp(kFamilyIPv4);
        const auto address = JORM_MakeAddr(kFamilyIPv4, m_server.Address(), m_server.Port());
        if (!address || !JORM_ConnectWithTimeOut(socket, *address, kConnectWaitMs)) return {};
        return socket;
    }

private:
    static constexpr uint32_t kConnectWaitMs = 1000;
    sim::Server m_server;
};

std::vector<std::string_view> Datagrams(std::string_view input) {
    constexpr std::string_view kSeparator = "<next>";
    std::vector<std::string_view> datagrams;
    while (!input.empty()) {
        const size_t end = input.find(kSeparator);
        datagrams.push_back(input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + kSeparator.size());
    }
    return datagrams;
}

// Each with the live view's key, and one more behind them that says when all have been taken.
void SendDatagrams(std::string_view input, uint16_t port) {
    const uint32_t key = ByteReader(BytesOfText(request)).At(kKeyAt).U32();
    sim::Socket socket = sim::Socket::Udp();
    const sim::Endpoint view{std::string(GetLocalAddresses().GetLocalIPv4Text()), port};
    std::vector<std::string_view> datagrams = Datagrams(input);
    datagrams.push_back(kLast);
    for (const std::string_view payload : datagrams) {
        // One that begins with a zero brings its own prefix, and perhaps another key.
        std::string datagram(payload);
        if (payload.size() < kPrefixSize || payload[0] != '\0') {
            const Buffer prefix = ByteWriter().Zeros(kPrefixSize - sizeof key).U32(key).Take();
            datagram.insert(datagram.begin(), prefix.begin(), prefix.end());
        }
        {
            const std::lock_guard lock(mutex);
            sent += datagram.substr(kPrefixSize);
        }
        socket.SendTo(view, BytesOfText(datagram));
    }
    std::unique_lock lock(mutex);
    arrived.wait_for(lock, kDatagramWait, [] { return lastArrived; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // For a user that requests can name, renewed before the library's keep-alive could meet an input: with
    // no answer to it, that would fail in some inputs and not in others.
    fuzz::HostileDevice::Get().Play(data, size);
    static LinkPair pair;
    static const uint16_t freePort = [] {
        ZAFO_DVR_SetPreviewResponseCallBack(Accept, nullptr);
        // The address that the first live view over UDP would choose, for every input to find it chosen.
        ZAFO_DVR_SetValidIP(0, true);
        return sim::FreeUdpPort(std::string(GetLocalAddresses().GetLocalIPv4Text()));
    }();
    static const sim::Socket taken = sim::Socket::Udp({std::string(GetLocalAddresses().GetLocalIPv4Text())});
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t mark = input.find("<shared>");
    const bool shared = mark != std::string_view::npos;
    if (!shared) mark = input.find("<udp>");
    request = input.substr(0, mark);
    const std::string_view datagrams =
        mark == std::string_view::npos ? std::string_view() : input.substr(input.find('>', mark) + 1);
    if (request.size() < PUSH_HEADER::kSize) return 0;

    const ZAFO_DVR_PUSH_MODE_PARAM mode{.byUdpSharing = shared ? kSharedPort : kOwnPorts};
    ZAFO_DVR_SetPushModeParam(&mode);
    GetLocalAddresses().ForgetRefresh();  // as every input of the device does
    const bool odd = request.size() > kUdpPortAt + 1 && request[kUdpPortAt + 1] % 2 != 0;
    const uint16_t viewPort = odd ? taken.Port() : freePort;
    if (request.size() >= kUdpPortAt + 2) {
        request[kUdpPortAt] = static_cast<char>(viewPort >> 8);
        request[kUdpPortAt + 1] = static_cast<char>(viewPort);
    }
    offeredView = ZAFO_INVALID_HANDLE;
    stoppedView = ZAFO_INVALID_HANDLE;
    {
        const std::lock_guard lock(mutex);
        lastArrived = false;
        sent.clear();
    }

    ListenMessage message{.peer = {}, .data = BytesOfText(request), .isPush = true};
    const uint32_t command = CommandOf(message.data);
    if (command == kPushPreviewTcp || command == kPushPreviewUdp) message.socket = pair.Connect();
    DispatchListenQuest(message);
    if (const int32_t view = offeredView; view != ZAFO_INVALID_HANDLE) {
        if (command == kPushPreviewUdp && mark != std::string_view::npos) SendDatagrams(datagrams, viewPort);
        ZAFO_DVR_StopRealPlay(view);
        stoppedView = view;
    }
    fuzz::Check(GetUserCount() == 1, "a request neither adds nor removes a user");
    return 0;
}
