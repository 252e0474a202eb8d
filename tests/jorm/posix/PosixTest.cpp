#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "jorm/AsyncIO.h"
#include "jorm/Directory.h"
#include "jorm/Event.h"
#include "jorm/Loopback.h"
#include "jorm/SocketOptions.h"
#include "jorm/Thread.h"
#include "jorm/Time.h"
#include "support/Hex.h"
#include "support/Recorder.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t limit) {
        getrlimit(RLIMIT_NOFILE, &m_previous);
        const rlimit changed{std::min(limit, m_previous.rlim_max), m_previous.rlim_max};
        setrlimit(RLIMIT_NOFILE, &changed);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &m_previous); }

private:
    rlimit m_previous{};
};

int FlagsOf(intptr_t handle, int command) {
    return fcntl(static_cast<int>(handle), command);
}

TEST(PosixSockets, WorkWithLargeDescriptors) {
    const DescriptorLimit limit(4096);
    const Link link;
    const Socket large(fcntl(static_cast<int>(link.client.Get()), F_DUPFD, 2000));
    if (!large) GTEST_SKIP() << "the hard limit on descriptors is too low";
    EXPECT_EQ(JORM_SendWithTimeOut(large, Hex("01"), kLongMs), 1u);
    JORM_Send(link.server, Hex("02"));
    EXPECT_EQ(ReceiveExactly(large, 1), Hex("02"));
}

TEST(PosixSockets, AreBlockingAndNotInheritedByPrograms) {
    const Link link;
    const File file = File::OpenForReading("/dev/null");
    const Event event;
    for (const intptr_t handle : {link.client.Get(), link.server.Get(), file.Get(), event.PollHandle()}) {
        EXPECT_EQ(FlagsOf(handle, F_GETFD), FD_CLOEXEC);
    }
    EXPECT_FALSE(FlagsOf(link.client, F_GETFL) & O_NONBLOCK);
    EXPECT_FALSE(FlagsOf(link.server, F_GETFL) & O_NONBLOCK);
}

TEST(PosixSockets, AConnectThatTimesOutLeavesNoError) {
    // With its backlog full, a listener ignores further attempts.
    const Socket listener = Bound(SocketType::Stream);
    JORM_Listen(listener, 0);
    std::vector<Socket> clients;
    do {
        ASSERT_LT(clients.size(), 64u);
        clients.push_back(Socket::Tcp(kFamilyIPv4));
    } while (JORM_ConnectWithTimeOut(clients.back(), LocalAddressOf(listener), kBriefMs));
    EXPECT_EQ(JORM_GetLastError(), 0);
    EXPECT_FALSE(FlagsOf(clients.back(), F_GETFL) & O_NONBLOCK);
}

TEST(PosixSockets, WaitsOutlastSignals) {
    const auto previous = std::signal(SIGUSR1, [](int) {});
    const Link link;
    Thread disturber;
    disturber.Start([&, waiter = pthread_self()] {
        for (int i = 0; i < 10; ++i) {
            JORM_Sleep(2);
            pthread_kill(waiter, SIGUSR1);
        }
        JORM_Send(link.server, Hex("01"));
    });
    EXPECT_EQ(ReceiveExactly(link.client, 1), Hex("01"));
    disturber.Join();
    std::signal(SIGUSR1, previous);
}

TEST(PosixSockets, AWaitIsStoppedEvenWithNoDescriptorLeft) {
    const Link link;
    Event stop;
    Event waiting;
    Event limited;
    Thread stopper;
    stopper.Start([&] {
        waiting.Set();
        limited.Wait();
        JORM_Sleep(kBriefMs);
        stop.Set();
    });
    waiting.Wait();
    WaitResult result;
    {
        const DescriptorLimit limit(3);
        limited.Set();
        result = WaitForSocket(link.client, SocketReady::Readable, kWaitForever, &stop);
    }
    EXPECT_EQ(result, WaitResult::Stopped);
}

TEST(PosixSockets, JoinAndLeaveAGroup) {
    const Socket socket = Bound(SocketType::Datagram);
    const JORM_ADDR_T group = JORM_MakeAddr(kFamilyIPv4, "239.1.2.3", 0).value();
    EXPECT_TRUE(JORM_JoinMultiCastGroup(socket, LocalAddressOf(socket), group));
    EXPECT_TRUE(JORM_LeaveMultiCastGroup(socket, LocalAddressOf(socket), group));
    EXPECT_FALSE(JORM_LeaveMultiCastGroup(socket, LocalAddressOf(socket), group));
}

TEST(PosixAsyncIO, AnAcceptNeverOverwritesAReusedDescriptor) {
    Recorder<uint32_t> errors;
    const JORM_HANDLE queue = JORM_AsyncIO_CreateQueueEx(1);
    const Socket listener = Listener();
    Socket prepared = Socket::Tcp(kFamilyIPv4);
    ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(listener, queue));
    ASSERT_TRUE(JORM_AsyncIO_Accept(listener, prepared, nullptr,
                                    [&](uint32_t error, uint32_t) { errors.Add(error); }));
    prepared.Close();
    const Socket client = Socket::Tcp(kFamilyIPv4);
    JORM_ConnectWithTimeOut(client, LocalAddressOf(listener), kLongMs);
    EXPECT_EQ(errors.Next(), uint32_t{ECANCELED});
    JORM_AsyncIO_DestroyQueue(queue);
}

TEST(PosixTime, FollowsTheZonesDaylightSaving) {
    setenv("TZ", "AAA-1BBB,M3.5.0,M10.5.0/3", 1);
    const JORM_TIME_EXP_T winter = JORM_ExpTimeLocal(JORM_TimeFromSec(1357041600));  // 1 January, 12:00 UTC
    const JORM_TIME_EXP_T summer = JORM_ExpTimeLocal(JORM_TimeFromSec(1372680000));  // 1 July
    EXPECT_EQ(std::tuple(winter.hour, winter.isDst, winter.utcOffset), std::tuple(13, 0, 3600));
    EXPECT_EQ(std::tuple(summer.hour, summer.isDst, summer.utcOffset), std::tuple(14, 1, 7200));
    EXPECT_EQ(MakeLocalTime(2013, 7, 1, 14, 0, 0), 1372680000);
    EXPECT_EQ(MakeLocalTime(2013, 7, 1, 13, 0, 0, 0), 1372680000);
    unsetenv("TZ");
}

TEST(PosixFiles, ReportLargeSizesHiddenNamesAndLinks) {
    constexpr int64_t kSize = int64_t{5} << 30;
    const TempFolder folder;
    File sparse(folder.Path(".sparse"), kFileWrite | kFileCreate, kFileReadOnly);
    ASSERT_TRUE(sparse.Seek(kSize - 1) && sparse.Write(Hex("01")));
    EXPECT_EQ(sparse.Size(), kSize);
    EXPECT_EQ(JORM_FileStat(sparse.Get()).value().protection, 0x9000u);
    EXPECT_EQ(ListDirectory(folder.Path()).at(0).info.size, kSize);

    JORM_DeleteFile(folder.Path(".sparse"));
    ASSERT_EQ(symlink("nowhere", folder.Path("link").c_str()), 0);
    EXPECT_EQ(ListDirectory(folder.Path()).at(0).info.type, FileType::Link);
    EXPECT_FALSE(File("/dev/full", kFileWrite).Write(Hex("01")));
}

}  // namespace
}  // namespace quorvex::test
