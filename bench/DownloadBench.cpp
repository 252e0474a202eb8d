#include <quorvex/playback.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "NativeSockets.h"
#include "jorm/File.h"
#include "jorm/bytes/KernelMemory.h"
#include "sim/device/Device.h"
#include "support/Bench.h"

namespace quorvex::bench {
namespace {

constexpr uint32_t kByName = 0x30101;
constexpr size_t kBlockSize = 32000;
constexpr size_t kBlocks = 4000;
constexpr size_t kReceiveBufferSize = 256 << 10;  // the library's
// Fine enough that noticing the end adds little to a round of some 50 ms, where a millisecond added 1 %.
constexpr auto kPollInterval = std::chrono::microseconds(100);
// Each look is a context switch, which the receiving thread may pay for: far from the end, fewer.
constexpr auto kLongestPoll = std::chrono::milliseconds(1);

// The best a receiver can do: a receive that blocks until bytes come, with nothing between it and the
// socket, where a socket that doesn't block would make a wait and a second receive whenever it runs dry.
class BlockingSocket {
public:
    explicit BlockingSocket(uint16_t port) : m_handle(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        Require(connect(m_handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
                "connecting the bare side");
    }
    BlockingSocket(const BlockingSocket&) = delete;
    BlockingSocket& operator=(const BlockingSocket&) = delete;
    ~BlockingSocket() { sim::native::Close(m_handle); }

    // 0 at the end or on failure.
    size_t Receive(std::span<uint8_t> buffer) const {
        const auto count = recv(m_handle, reinterpret_cast<char*>(buffer.data()),
                                static_cast<sim::native::Length>(buffer.size()), 0);
        return count > 0 ? static_cast<size_t>(count) : 0;
    }

private:
    const sim::native::Handle m_handle;
};

void SendRecording(sim::Connection& link) {
    static const sim::Wire frame = sim::Packet(sim::Words({20}) + sim::Pattern(kBlockSize));
    for (size_t i = 0; i < kBlocks; ++i)
        link.Send(frame);
    link.SendPacket(sim::Words({21}));
}

void Download(int32_t user, const std::string& path) {
    const int32_t handle = ZAFO_DVR_GetFileByName(user, "recording", path.c_str());
    Require(handle >= 0, "the start");
    // Looks come at the finest pace once the pace so far puts the end near.
    using std::chrono::nanoseconds;
    const auto start = std::chrono::steady_clock::now();
    for (int percent; (percent = ZAFO_DVR_GetDownloadPos(handle)) < 100;) {
        const nanoseconds elapsed = std::chrono::steady_clock::now() - start;
        const nanoseconds left =
            percent > 0 ? elapsed * (100 - percent) / percent : nanoseconds(kPollInterval);
        std::this_thread::sleep_for(std::clamp<nanoseconds>(left / 4, kPollInterval, kLongestPoll));
    }
    Require(ZAFO_DVR_GetDownloadPos(handle) == 100 && ZAFO_DVR_StopGetFile(handle), "the download");
}

const Benchmark kDownload("download", [] {
    constexpr size_t kRounds = 21;
    constexpr double kMegabytes = kBlocks * kBlockSize / 1e6;
    sim::Device device;
    device.On(kByName, [](const sim::Request&, sim::Connection& link) {
        link.Reply(sim::Words({kBlocks * kBlockSize}));
        SendRecording(link);
    });
    const int32_t user = Login(device.Port());
    const std::string path =
        (std::filesystem::temp_directory_path() / ("quorvex-bench-" + std::to_string(device.Port())))
            .string();
    // Each round writes a new file, and the old one goes before the clock starts: rewriting a truncated
    // file makes some file systems flush it on close, which would time the disk.
    const auto fresh = [&](const Work& work) {
        return [&, work] {
            JORM_DeleteFile(path);
            return SecondsOf(work);
        };
    };

    sim::Socket listener = sim::Socket::Tcp();
    listener.Listen();
    // A buffer of the library's size and placement, and each receive written as it comes.
    KernelBuffer buffer(kReceiveBufferSize);
    const auto bare = [&] {
        const BlockingSocket socket(listener.Port());
        const std::jthread sender([&] {
            sim::Connection link(std::move(*listener.Accept(sim::kForever)));
            SendRecording(link);
        });
        File file = File::Create(path);
        for (size_t count; (count = socket.Receive(buffer)) > 0;)
            file.Write({buffer.data(), count});
    };
    // The bare side twice: how far apart two runs of one side come on this machine.
    const Measure measures[] = {fresh([&] { Download(user, path); }), fresh(bare), fresh(bare)};
    const std::vector<double> seconds = CompareAll(measures, kRounds);
    JORM_DeleteFile(path);
    Report({.what = "download, against bare receive-and-write",
            .unit = "MB/s",
            .figure = kMegabytes / seconds[0],
            .baseline = kMegabytes / seconds[1],
            .atLeast = 0.95});
    Report({.what = "a second bare receive-and-write, against the first",
            .unit = "MB/s",
            .figure = kMegabytes / seconds[2],
            .baseline = kMegabytes / seconds[1]});
});

}  // namespace
}  // namespace quorvex::bench
