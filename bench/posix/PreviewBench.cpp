#include <fcntl.h>
#include <malloc.h>
#include <quorvex/preview.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "NativeSockets.h"
#include "jorm/bytes/KernelMemory.h"
#include "jorm/posix/BatchWait.h"
#include "jorm/posix/PlainCalls.h"
#include "sim/device/Device.h"
#include "support/Bench.h"

namespace quorvex::bench {
namespace {

constexpr uint32_t kLiveView = 0x30000;
constexpr size_t kReceiveBufferSize = 256 << 10;  // the library's
// The library enlarges a TCP stream's socket buffer so many times.
constexpr int kSocketBufferFactor = 16;
constexpr double kMegabyte = 1 << 20;
// 25 frames a second.
constexpr sim::Duration kFramePeriod(40);
constexpr std::chrono::microseconds kBatchWait = os::BatchWait::kTime;
constexpr size_t kCacheLine = 64;

using Clock = std::chrono::steady_clock;

// The sending ends of some streams, and what their receivers got.
class Streams {
public:
    void SendToAll(const sim::Wire& block) {
        for (size_t i = 0; i < m_links.size(); ++i) {
            Send(i, block);
        }
    }

    // Each stream's block in its turn, the turns spread evenly over the period from `start`.
    void SendSpread(const sim::Wire& block, sim::Deadline start, sim::Duration period) {
        const auto turn = std::chrono::duration_cast<std::chrono::microseconds>(period) / m_links.size();
        for (size_t i = 0; i < m_links.size(); ++i) {
            std::this_thread::sleep_until(start + turn * i);
            Send(i, block);
        }
    }

    // Returns how many bytes never came.
    uint64_t WaitForReceivers() const {
        const sim::Deadline deadline = sim::After(sim::kPatience);
        uint64_t received = ReceivedBytes();
        while (received < m_sent && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            received = ReceivedBytes();
        }
        return m_sent - received;
    }

    // From now on, while the receivers are idle, each block of `frameSize` bytes is timed from its send to
    // the arrival of its last byte; 0 times none.
    void TimeFrames(size_t frameSize) {
        for (std::vector<Clock::time_point>& times : m_sendTimes) {
            times.clear();
        }
        for (Timing& timing : m_timings) {
            timing.arrived.clear();
            timing.timedFrom = timing.received.load(std::memory_order_relaxed);
        }
        m_frameSize = frameSize;
    }

    // In milliseconds, of the frames timed since TimeFrames, once the receivers have them all.
    std::vector<double> FrameDelays() const {
        std::vector<double> delays;
        for (size_t stream = 0; stream < m_timings.size(); ++stream) {
            const std::vector<Clock::time_point>& sent = m_sendTimes[stream];
            const std::vector<Clock::time_point>& arrived = m_timings[stream].arrived;
            for (size_t i = 0; i < std::min(sent.size(), arrived.size()); ++i) {
                const std::chrono::duration<double, std::milli> delay = arrived[i] - sent[i];
                delays.push_back(delay.count());
            }
        }
        return delays;
    }

protected:
    void Add(sim::Connection& link) {
        m_links.push_back(&link);
        m_timings.emplace_back();
        m_sendTimes.emplace_back();
    }

    // What the receiver of one stream got. Each stream has one receiver at a time.
    void Received(size_t stream, size_t bytes) {
        Timing& timing = m_timings[stream];
        const uint64_t received = timing.received.load(std::memory_order_relaxed) + bytes;
        if (const size_t frameSize = m_frameSize.load(std::memory_order_relaxed); frameSize > 0) {
            while (received - timing.timedFrom >= (timing.arrived.size() + 1) * frameSize) {
                timing.arrived.push_back(Clock::now());
            }
        }
        // After the times, which the sender reads once it has seen every byte counted.
        timing.received.store(received, std::memory_order_release);
    }

private:
    // What a stream's receiver writes, on lines of its own: the library's workers count different streams
    // at once, and a line shared with another stream's count or with the sender's, or one count for all,
    // would cost them the line's trips between processors, which the bare loop's single thread pays less.
    struct alignas(kCacheLine) Timing {
        std::vector<Clock::time_point> arrived;
        std::atomic<uint64_t> received = 0;
        uint64_t timedFrom = 0;
    };

    uint64_t ReceivedBytes() const {
        uint64_t received = 0;
        for (const Timing& timing : m_timings) {
            received += timing.received.load(std::memory_order_acquire);
        }
        return received;
    }

    void Send(size_t stream, const sim::Wire& block) {
        if (m_frameSize.load(std::memory_order_relaxed) > 0) m_sendTimes[stream].push_back(Clock::now());
        Require(m_links[stream]->Send(block), "sending");
        m_sent += block.size();
    }

    std::vector<sim::Connection*> m_links;
    std::deque<Timing> m_timings;
    // Only the sender's.
    std::deque<std::vector<Clock::time_point>> m_sendTimes;
    std::atomic<size_t> m_frameSize = 0;
    uint64_t m_sent = 0;
};

class LiveViews : public Streams {
public:
    explicit LiveViews(size_t count) {
        m_device.Hold(kLiveView, sim::Words({40}) + sim::Wire(41, 1));
        const int32_t user = Login(m_device.Port());
        const ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1, .dwBlocking = 1};
        while (m_views.size() < count) {
            View& view = m_views.emplace_back(View{this, m_views.size()});
            m_handles.push_back(ZAFO_DVR_RealPlay_V40(user, &info, Count, &view));
            Require(m_handles.back() >= 0, "starting a live view");
            Add(m_device.WaitForLink(kLiveView));
        }
    }

    ~LiveViews() {
        for (const int32_t handle : m_handles) {
            ZAFO_DVR_StopRealPlay(handle);
        }
    }

private:
    struct View {
        LiveViews* views;
        size_t stream;
    };

    static void ZAFO_CALL Count(int32_t, uint32_t type, const uint8_t*, uint32_t size, void* user) {
        const auto& view = *static_cast<View*>(user);
        if (type == ZAFO_STREAM_DATA) view.views->Received(view.stream, size);
    }

    sim::Device m_device;
    std::deque<View> m_views;
    std::vector<int32_t> m_handles;
};

// Into a buffer of the library's size, as the library receives: the system's own call, without the C
// library's switching of cancellation around it.
ssize_t Receive(int handle, uint8_t* buffer) {
    return os::PlainReceiveFrom(handle, buffer, kReceiveBufferSize, 0, nullptr, nullptr);
}

// A socket connected to the port, with the receive buffer that the library gives a stream; -1 on failure.
int BareSocket(uint16_t port) {
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    int socketBuffer = 0;
    socklen_t length = sizeof socketBuffer;
    getsockopt(handle, SOL_SOCKET, SO_RCVBUF, &socketBuffer, &length);
    socketBuffer *= kSocketBufferFactor;
    setsockopt(handle, SOL_SOCKET, SO_RCVBUF, &socketBuffer, sizeof socketBuffer);
    if (connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return handle;
    close(handle);
    return -1;
}

// A thread for each stream, which does nothing but receive, into a buffer placed as the library's are.
class BareReaders : public Streams {
public:
    explicit BareReaders(size_t count) {
        sim::Socket listener = sim::Socket::Tcp();
        listener.Listen();
        // One thread connects at a time, so the connection accepted is the new thread's.
        while (m_threads.size() < count) {
            m_threads.emplace_back(
                [this, port = listener.Port(), stream = m_threads.size()] { Read(port, stream); });
            Add(m_connections.emplace_back(listener.Accept().value()));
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
    void Read(uint16_t port, size_t stream) {
        const KernelBytes buffer = AllocateKernelBytes(kReceiveBufferSize);
        const int handle = BareSocket(port);
        for (ssize_t count; handle >= 0 && (count = Receive(handle, buffer.get())) > 0;) {
            Received(stream, static_cast<size_t>(count));
        }
        close(handle);
    }

    std::deque<sim::Connection> m_connections;
    std::vector<std::thread> m_threads;
};

// One thread that waits in epoll for all the streams and receives each one's bytes as they come: the least
// that a single waiter can cost, with nothing between the socket and the count. It waits for more readiness
// as the library's waiter does, by the same rule and for the same time.
class EpollLoop : public Streams {
public:
    explicit EpollLoop(size_t count) : m_epoll(epoll_create1(EPOLL_CLOEXEC)) {
        sim::Socket listener = sim::Socket::Tcp();
        listener.Listen();
        while (m_streams.size() < count) {
            Stream& stream = m_streams.emplace_back(BareSocket(listener.Port()), m_streams.size());
            Require(stream.handle >= 0 && fcntl(stream.handle, F_SETFL, O_NONBLOCK) == 0, "a bare socket");
            epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.ptr = &stream}};
            Require(epoll_ctl(m_epoll, EPOLL_CTL_ADD, stream.handle, &event) == 0, "watching a bare socket");
            Add(m_connections.emplace_back(listener.Accept().value()));
        }
        m_thread = std::thread([this] { Serve(); });
    }

    ~EpollLoop() {
        for (sim::Connection& link : m_connections) {
            link.HangUp();
        }
        m_thread.join();
        for (const Stream& stream : m_streams) {
            close(stream.handle);
        }
        close(m_epoll);
    }

private:
    struct Stream {
        Stream(int socket, size_t number) : handle(socket), index(number) {}

        int handle;
        size_t index;
        KernelBytes buffer = AllocateKernelBytes(kReceiveBufferSize);
        bool ended = false;
    };

    static constexpr int kReadyBatch = 64;

    // Not inlined, so that the instructions inside it can be counted.
    [[gnu::noinline]] void Serve() {
        size_t ended = 0;
        epoll_event events[kReadyBatch];
        while (ended < m_streams.size()) {
            const int count = TakeReadiness(events);
            for (int i = 0; i < count; ++i) {
                ended += Drain(*static_cast<Stream*>(events[i].data.ptr), events[i].events) ? 1 : 0;
            }
        }
    }

    // When a wait that blocked brought a few events while they come often, what comes within the batch
    // wait joins them, by the library's rule.
    int TakeReadiness(std::span<epoll_event> events) {
        // As the library's workers wait: without the C library's switching of cancellation around it.
        const auto wait = [this](std::span<epoll_event> into, int waitMs) {
            return os::PlainEpollWait(m_epoll, into.data(), static_cast<int>(into.size()), waitMs);
        };
        if (kBatchWait.count() == 0) return wait(events, -1);
        if (const int ready = wait(events, 0); ready != 0) return ready;
        const Clock::time_point blockedFrom = Clock::now();
        const int count = wait(events, -1);
        if (!os::BatchWait::FewEvents(count)) return count;
        const std::span<const epoll_event> first = events.first(static_cast<size_t>(count));
        // The looks that need no clock first, as the library's waiter makes them.
        if (!m_batchWait.HasNewSource(first)) return count;
        if (!os::BatchWait::BlockedBriefly(Clock::now() - blockedFrom)) return count;
        if (!m_batchWait.Worthwhile(first)) return count;
        std::this_thread::sleep_for(kBatchWait);
        const std::span<epoll_event> rest = events.subspan(static_cast<size_t>(count));
        const int more = std::max(wait(rest, 0), 0);
        m_batchWait.Brought(first, rest.first(static_cast<size_t>(more)));
        return count + more;
    }

    // True when the stream has just ended. A short receive has emptied the socket, but for the end that
    // may be behind it.
    bool Drain(Stream& stream, uint32_t events) {
        const bool endSeen = (events & (EPOLLRDHUP | EPOLLHUP)) != 0;
        ssize_t count = 0;
        do {
            count = Receive(stream.handle, stream.buffer.get());
            if (count > 0) Received(stream.index, static_cast<size_t>(count));
        } while (count == static_cast<ssize_t>(kReceiveBufferSize) || (count > 0 && endSeen));
        if (count != 0 || stream.ended) return false;
        stream.ended = true;
        return true;
    }

    const int m_epoll;
    os::BatchWait m_batchWait;
    std::deque<Stream> m_streams;
    std::deque<sim::Connection> m_connections;
    std::thread m_thread;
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
    std::vector<double> frameDelays;
};

// The smallest that `share` of them are at most.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto rank = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<ptrdiff_t>(rank), values.end());
    return values[rank];
}

// Every stream's frame at the same moment, so that one wait finds many; or the streams' frames spread over
// the period, as a recorder's streams come.
enum class Shape { Burst, Staggered };

// Two seconds of 4 Mbit/s on each stream.
Load CarryVideo(Streams& streams, Shape shape) {
    constexpr int kFrames = 50;
    const sim::Wire frame = sim::Pattern(20'000);
    streams.TimeFrames(frame.size());
    const double before = ReceiverSeconds();
    const sim::Deadline start = sim::After({});
    for (int number = 0; number < kFrames; ++number) {
        const sim::Deadline due = start + number * kFramePeriod;
        if (shape == Shape::Staggered) {
            streams.SendSpread(frame, due, kFramePeriod);
            continue;
        }
        std::this_thread::sleep_until(due);
        streams.SendToAll(frame);
    }
    const uint64_t lost = streams.WaitForReceivers();
    return {ReceiverSeconds() - before, lost, streams.FrameDelays()};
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
    // The same bare side twice: how far apart two runs of one side come on this machine.
    BareReaders again(1);
    // A blocking receive waits inside the call and takes in what comes meanwhile, which no waiter in epoll
    // can: beside, without a target, the bare side that makes the library's calls.
    EpollLoop loop(1);
    const auto timed = [&](Streams& streams) { return [&] { return SecondsOf([&] { flood(streams); }); }; };
    const Measure measures[] = {timed(view), timed(bare), timed(again), timed(loop)};
    const std::vector<double> seconds = CompareAll(measures, kRounds);
    Report({.what = "one live view, against a bare receive loop",
            .unit = "MB/s",
            .figure = kMegabytes / seconds[0],
            .baseline = kMegabytes / seconds[1],
            .atLeast = 0.95});
    Report({.what = "a second bare receive loop, against the first",
            .unit = "MB/s",
            .figure = kMegabytes / seconds[2],
            .baseline = kMegabytes / seconds[1]});
    Report({.what = "the same view, against a bare epoll loop",
            .unit = "MB/s",
            .figure = kMegabytes / seconds[0],
            .baseline = kMegabytes / seconds[3]});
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
    uint64_t lostBytes = CarryVideo(views, Shape::Burst).lostBytes;
    const double resident = ResidentMegabytes() - residentBefore;
    // All stay open, taking turns: idle, none costs the others processor time.
    BareReaders bare(kViews);
    EpollLoop loop(kViews);
    // The best bare side twice: how far apart two runs of one side come on this machine.
    EpollLoop again(kViews);
    for (const Shape shape : {Shape::Burst, Shape::Staggered}) {
        // Of each side, the frame delays of all its rounds.
        std::vector<double> delays[4];
        const auto carry = [&](Streams& streams, std::vector<double>& frameDelays) {
            const Load load = CarryVideo(streams, shape);
            lostBytes += &streams == &views ? load.lostBytes : 0;
            frameDelays.insert(frameDelays.end(), load.frameDelays.begin(), load.frameDelays.end());
            return load.seconds;
        };
        const Measure measures[] = {
            [&] { return carry(views, delays[0]); }, [&] { return carry(bare, delays[1]); },
            [&] { return carry(loop, delays[2]); }, [&] { return carry(again, delays[3]); }};
        const std::vector<double> seconds = CompareAll(measures, kRounds);
        const std::string frames = shape == Shape::Burst ? "frames at once" : "frames staggered";
        // The loop is the least that any design with one waiter in epoll could cost on this machine.
        constexpr double kAtOnceAtMost = 1.1;
        constexpr double kStaggeredAtMost = 1.2;
        Report({.what = "their processor time, " + frames + ", against one bare epoll loop",
                .unit = "s",
                .figure = seconds[0],
                .baseline = seconds[2],
                .atMost = shape == Shape::Burst ? kAtOnceAtMost : kStaggeredAtMost});
        Report({.what = "the same against bare reader threads",
                .unit = "s",
                .figure = seconds[0],
                .baseline = seconds[1]});
        Report({.what = "a second bare epoll loop, against the first",
                .unit = "s",
                .figure = seconds[3],
                .baseline = seconds[2]});
        // The reader threads wake for each frame, so what the others add to their delay is what one waiter
        // costs a frame. Frames at once wait for those before them, with or without a batch wait, which only
        // staggered frames make.
        constexpr double kNinetyNinth = 0.99;
        const double threadsDelay = Percentile(delays[1], kNinetyNinth);
        Report({.what = "a frame's added delay at the 99th percentile",
                .unit = "ms",
                .figure = Percentile(delays[0], kNinetyNinth) - threadsDelay,
                .atMost = shape == Shape::Staggered ? std::optional(2.0) : std::nullopt});
        Report({.what = "the same of the bare epoll loop",
                .unit = "ms",
                .figure = Percentile(delays[2], kNinetyNinth) - threadsDelay});
    }
    Report({.what = "512 live views of 4 Mbit/s, bytes lost",
            .figure = static_cast<double>(lostBytes),
            .atMost = 0});
    Report({.what = "resident memory of each", .unit = "MB", .figure = resident / kViews, .atMost = 0.5});
});

// Frames of 20000 bytes one at a time, each received before the next is sent, so that each wakes the
// receiver once.
void CountFrames(Streams& streams, size_t frames) {
    constexpr size_t kWarmUpFrames = 20;
    const sim::Wire frame = sim::Pattern(20'000);
    const auto carry = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) {
            streams.SendToAll(frame);
            Require(streams.WaitForReceivers() == 0, "receiving every byte");
        }
    };
    carry(kWarmUpFrames);
    StartCounting();
    carry(frames);
    StopCounting();
}

const CountedWork kCountFrames("frame", [](size_t frames) {
    LiveViews view(1);
    CountFrames(view, frames);
});

const CountedWork kCountBareFrames("bare frame", [](size_t frames) {
    EpollLoop loop(1);
    CountFrames(loop, frames);
});

// Each of the views' frames sent at once, so that one wait brings many streams' readiness; `frames` counts
// the frames of all the views.
constexpr size_t kViewsAtOnce = 64;

const CountedWork kCountFramesAtOnce("frames at once", [](size_t frames) {
    LiveViews views(kViewsAtOnce);
    CountFrames(views, frames / kViewsAtOnce);
});

const CountedWork kCountBareFramesAtOnce("bare frames at once", [](size_t frames) {
    EpollLoop loop(kViewsAtOnce);
    CountFrames(loop, frames / kViewsAtOnce);
});

}  // namespace
}  // namespace quorvex::bench
