#include <malloc.h>
#include <quorvex/preview.h>
#include <sys/resource.h>

#include <fstream>

#include "NativeSockets.h"
#include "sim/device/Device.h"
#include "support/Bench.h"

namespace quorvex::bench {
namespace {

constexpr uint32_t kLiveView = 0x30000;
constexpr size_t kReceiveBufferSize = 256 << 10;  // the library's
// The library enlarges a TCP stream's socket buffer so many times.
constexpr int kSocketBufferFactor = 16;
constexpr double kMegabyte = 1 << 20;

// The sending ends of some streams, and a count of what their receivers got.
class Streams {
public:
    void SendToAll(const sim::Wire& block) {
        for (sim::Connection* link : m_links) {
            Require(link->Send(block), "sending");
            m_sent += block.size();
        }
    }

    // Returns how many bytes never came.
    uint64_t WaitForReceivers() const {
        const sim::Deadline deadline = sim::After(sim::kPatience);
        while (m_received < m_sent && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return m_sent - m_received;
    }

protected:
    std::vector<sim::Connection*> m_links;
    std::atomic<uint64_t> m_received = 0;

private:
    uint64_t m_sent = 0;
};

class LiveViews : public Streams {
public:
    explicit LiveViews(size_t count) {
        m_device.Hold(kLiveView, sim::Words({40}) + sim::Wire(41, 1));
        const int32_t user = Login(m_device.Port());
        const ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1, .dwBlocking = 1};
        while (m_handles.size() < count) {
            m_handles.push_back(ZAFO_DVR_RealPlay_V40(user, &info, Count, this));
            Require(m_handles.back() >= 0, "starting a live view");
            m_links.push_back(&m_device.WaitForLink(kLiveView));
        }
    }

    ~LiveViews() {
        for (const int32_t handle : m_handles) {
            ZAFO_DVR_StopRealPlay(handle);
        }
    }

private:
    static void ZAFO_CALL Count(int32_t, uint32_t type, const uint8_t*, uint32_t size, void* user) {
        if (type == ZAFO_STREAM_DATA) static_cast<LiveViews*>(user)->m_received += size;
    }

    sim::Device m_device;
    std::vector<int32_t> m_handles;
};

// A thread for each stream, which does nothing but receive.
class BareReaders : public Streams {
public:
    explicit BareReaders(size_t count) {
        sim::Socket listener = sim::Socket::Tcp();
        listener.Listen();
        while (m_threads.size() < count) {
            m_threads.emplace_back([this, port = listener.Port()] { Read(port); });
            m_links.push_back(&m_connections.emplace_back(listener.Accept().value()));
        }
    }

    ~BareReaders() {
        for (sim::Connection& link : m_connections) {
            link.HangUp();
        }
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }

private:
    void Read(uint16_t port) {
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const std::unique_ptr<char[]> buffer(new char[kReceiveBufferSize]);
        const int handle = socket(AF_INET, SOCK_STREAM, 0);
        int socketBuffer = 0;
        socklen_t length = sizeof socketBuffer;
        getsockopt(handle, SOL_SOCKET, SO_RCVBUF, &socketBuffer, &length);
        socketBuffer *= kSocketBufferFactor;
        setsockopt(handle, SOL_SOCKET, SO_RCVBUF, &socketBuffer, sizeof socketBuffer);
        if (connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            for (ssize_t count; (count = recv(handle, buffer.get(), kReceiveBufferSize, 0)) > 0;) {
                m_received += static_cast<uint64_t>(count);
            }
        }
        close(handle);
    }

    std::deque<sim::Connection> m_connections;
    std::vector<std::thread> m_threads;
};

double ProcessorSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Of all threads but the calling one, which is the sender.
double ReceiverSeconds() {
    return ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
}

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

struct Load {
    double seconds;
    uint64_t lostBytes;
};

// Two seconds of 4 Mbit/s on each stream, at 25 frames a second.
Load CarryVideo(Streams& streams) {
    const sim::Wire frame = sim::Pattern(20'000);
    const double before = ReceiverSeconds();
    const sim::Deadline start = sim::After({});
    for (int number = 0; number < 50; ++number) {
        std::this_thread::sleep_until(start + number * sim::Duration(40));
        streams.SendToAll(frame);
    }
    const uint64_t lost = streams.WaitForReceivers();
    return {ReceiverSeconds() - before, lost};
}

const Benchmark kOneView("live view", [] {
    constexpr int kMegabytes = 256;
    constexpr size_t kRounds = 41;
    const sim::Wire block = sim::Pattern(1 << 20);
    const auto flood = [&](Streams& stream) {
        for (int i = 0; i < kMegabytes; ++i) {
            stream.SendToAll(block);
        }
        Require(stream.WaitForReceivers() == 0, "receiving every byte");
    };
    LiveViews view(1);
    BareReaders bare(1);
    const Timings timings = Compare([&] { flood(view); }, [&] { flood(bare); }, kRounds);
    Report({.what = "one live view, against a bare receive loop",
            .unit = "MB/s",
            .figure = kMegabytes / timings.subject,
            .baseline = kMegabytes / timings.baseline,
            .atLeast = 0.95});
});

const Benchmark kManyViews("live views", [] {
    constexpr size_t kViews = 512;
    constexpr size_t kRounds = 9;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    // The simulated device's share of the memory counts against the library. What earlier benchmarks freed
    // goes back to the system first, or the views would be counted in pages that were resident already.
    malloc_trim(0);
    const double residentBefore = ResidentMegabytes();
    LiveViews views(kViews);
    uint64_t lostBytes = CarryVideo(views).lostBytes;
    const double resident = ResidentMegabytes() - residentBefore;
    // Both stay open, taking turns: idle, neither costs the other processor time.
    BareReaders bare(kViews);
    const Timings timings = CompareFigures(
        [&] {
            const Load load = CarryVideo(views);
            lostBytes += load.lostBytes;
            return load.seconds;
        },
        [&] { return CarryVideo(bare).seconds; }, kRounds);

    Report({.what = "512 live views of 4 Mbit/s, bytes lost",
            .figure = static_cast<double>(lostBytes),
            .atMost = 0});
    Report({.what = "their processor time, against bare reader threads",
            .unit = "s",
            .figure = timings.subject,
            .baseline = timings.baseline,
            .atMost = 0.5});
    Report({.what = "resident memory of each", .unit = "MB", .figure = resident / kViews, .atMost = 0.5});
});

}  // namespace
}  // namespace quorvex::bench
