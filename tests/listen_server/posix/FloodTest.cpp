#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <quorvex/alarm.h>
#include <quorvex/listen.h>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

// Beyond the descriptors open when the flood starts: the listener's default share is half the limit.
constexpr size_t kSpareDescriptors = 100;
constexpr int kReadyWaitMs = 60000;
constexpr uint32_t kStallReadMs = 2000;
const char kHalfHeader[] = {0x00, 0x00};

size_t OpenDescriptors() {
    size_t count = 0;
    DIR* folder = opendir("/proc/self/fd");
    while (readdir(folder))
        ++count;
    closedir(folder);
    return count - 2;  // . and ..
}

// Lowers this process's soft limit while it lives.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t limit) {
        getrlimit(RLIMIT_NOFILE, &m_old);
        rlimit low = m_old;
        low.rlim_cur = limit;
        setrlimit(RLIMIT_NOFILE, &low);
    }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &m_old); }

private:
    rlimit m_old{};
};

// A child process that opens connections to a port, sends each half a header and holds them until it is let
// go. It does only what a child of a process with threads may do.
class HalfOpenFlood {
public:
    HalfOpenFlood(uint16_t port, size_t connections) {
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (pipe(m_ready) != 0 || pipe(m_release) != 0) return;
        m_child = fork();
        if (m_child == 0) Flood(server, connections);
        close(m_ready[1]);
        close(m_release[0]);
    }
    HalfOpenFlood(const HalfOpenFlood&) = delete;
    HalfOpenFlood& operator=(const HalfOpenFlood&) = delete;
    ~HalfOpenFlood() {
        close(m_release[1]);
        close(m_ready[0]);
        if (m_child > 0) waitpid(m_child, nullptr, 0);
    }

    // True when every connection is open.
    bool WaitUntilOpen() const {
        pollfd ready{m_ready[0], POLLIN, 0};
        char opened = 0;
        return poll(&ready, 1, kReadyWaitMs) == 1 && read(m_ready[0], &opened, 1) == 1 && opened == 1;
    }

private:
    [[noreturn]] void Flood(const sockaddr_in& server, size_t connections) {
        close(m_ready[0]);
        close(m_release[1]);
        char opened = 1;
        for (size_t i = 0; i < connections && opened; ++i) {
            const int link = socket(AF_INET, SOCK_STREAM, 0);
            opened = link >= 0 &&
                     connect(link, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 &&
                     write(link, kHalfHeader, sizeof kHalfHeader) == sizeof kHalfHeader;
        }
        if (write(m_ready[1], &opened, 1) == 1) {
            char ignored;
            while (read(m_release[0], &ignored, 1) > 0) {
            }
        }
        _exit(0);
    }

    int m_ready[2] = {-1, -1};
    int m_release[2] = {-1, -1};
    pid_t m_child = -1;
};

void ZAFO_CALL CountAlarm(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void*, uint32_t, void* alarms) {
    Recorder<int>::From(alarms).Add(1);
}

// A sale, behind the short form of the sender's address.
Wire TradeFrame() {
    const Wire payload = Wire(4) + Text("sale");
    return Wire(7).LittleU32(0, 7 + payload.size()).U8(6, 5) + payload;
}

using ListenFloodTest = DeviceTest;

// More unfinished connections than the process may have descriptors: the listener takes its share and leaves
// the rest to the system's queue.
TEST_F(ListenFloodTest, AFloodOfUnfinishedConnectionsLeavesTheProcessItsDescriptors) {
    ASSERT_OK(ZAFO_DVR_SetRecvTimeOut(kStallReadMs));
    Recorder<int> alarms;
    const uint16_t port = sim::FreePort();
    const int32_t server = Valid(ZAFO_DVR_StartListen_V30(sim::kLoopback, port, CountAlarm, &alarms));
    const rlim_t limit = 2 * OpenDescriptors() + kSpareDescriptors;
    {
        HalfOpenFlood flood(port, limit);
        const DescriptorLimit low(limit);
        ASSERT_TRUE(flood.WaitUntilOpen());
        WaitForException(ZAFO_EXCEPTION_LISTEN_BACKLOG);

        const int32_t second =
            Valid(ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, nullptr));
        EXPECT_OK(ZAFO_DVR_Logout_V30(second));
        device.Dial(port).Send(TradeFrame());
        alarms.Next();
    }
    EXPECT_OK(ZAFO_DVR_StopListen_V30(server));
}

}  // namespace
}  // namespace quorvex::test
