/*
 * Exercises what rests on the POSIX system itself: descriptors, socket options, address text,
 * asynchronous receives and accepts, local time, files and adapter lists. Where it can, it asks
 * the system directly, through fcntl, getsockopt or inet_ntop, so that the runtime's answer is
 * held against an independent one. Most asynchronous tests bind a socket to a queue, start
 * operations and take the results from a Recorder that the callbacks fill; one drives the channel
 * table by hand, with no worker. Descriptor limits, signal handlers and TZ belong to the whole
 * process, so a test that changes one restores or clears it before it ends.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/tcp.h>
#include <netpacket/packet.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "jorm/Address.h"
#include "jorm/AsyncIO.h"
#include "jorm/Directory.h"
#include "jorm/Event.h"
#include "jorm/Loopback.h"
#include "jorm/SocketOptions.h"
#include "jorm/Thread.h"
#include "jorm/Time.h"
#include "jorm/Wait.h"
#include "jorm/posix/ChannelTable.h"
#include "jorm/posix/CompletionQueue.h"
#include "jorm/posix/Interfaces.h"
#include "jorm/posix/IoChannel.h"
#include "support/Hex.h"
#include "support/Recorder.h"
#include "support/TempFolder.h"
#include "support/posix/SmallFiles.h"

namespace quorvex::test {
namespace {

// Changes the soft limit on descriptors for the life of the object. The hard limit is passed back
// unchanged, because an unprivileged process that lowered it could not raise it again, and the
// destructor has to be able to restore the old values.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t limit) {
        getrlimit(RLIMIT_NOFILE, &m_previous);
        // A soft limit above the hard one would be refused, so the request is capped: asking for
        // 4096 under a hard limit of 1024 gives 1024. Tests that need high numbers therefore check
        // whether they got them.
        const rlimit changed{std::min(limit, m_previous.rlim_max), m_previous.rlim_max};
        setrlimit(RLIMIT_NOFILE, &changed);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &m_previous); }

private:
    rlimit m_previous{};
};

// Passes no third argument to fcntl, so it suits only commands that take none, such as F_GETFD and
// F_GETFL. A failure comes back as -1, which has every flag bit set.
int FlagsOf(intptr_t handle, int command) {
    return fcntl(static_cast<int>(handle), command);
}

TEST(PosixSockets, WorkWithLargeDescriptors) {
    const DescriptorLimit limit(4096);
    const Link link;
    // F_DUPFD gives the lowest free number from 2000 up, which is beyond the 1024 descriptors that
    // an fd_set can hold. If the limit stayed at or below 2000 the call returns -1, and the test
    // is skipped.
    const Socket large(fcntl(static_cast<int>(link.client.Get()), F_DUPFD, 2000));
    if (!large) GTEST_SKIP() << "the hard limit on descriptors is too low";
    EXPECT_EQ(JORM_SendWithTimeOut(large, Hex("01"), kLongMs), 1u);
    // The copy and the link's client share one open socket, so what the server sends can be read
    // through the large number.
    JORM_Send(link.server, Hex("02"));
    EXPECT_EQ(ReceiveExactly(large, 1), Hex("02"));
}

TEST(PosixSockets, AreBlockingAndNotInheritedByPrograms) {
    const Link link;
    const File file = File::OpenForReading("/dev/null");
    const Event event;
    // Covers each source of descriptors separately: a connected and an accepted socket, a file and
    // an event. FD_CLOEXEC is the only descriptor flag, hence the comparison for equality.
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
    // Keeps each client open, since closing one could free its place in the backlog. The loop ends
    // with the first attempt that times out, so the last client is the one to examine; 64 bounds
    // it if none does.
    std::vector<Socket> clients;
    do {
        ASSERT_LT(clients.size(), 64u);
        clients.push_back(Socket::Tcp(kFamilyIPv4));
    } while (JORM_ConnectWithTimeOut(clients.back(), LocalAddressOf(listener), kBriefMs));
    EXPECT_EQ(JORM_GetLastError(), 0);
    EXPECT_FALSE(FlagsOf(clients.back(), F_GETFL) & O_NONBLOCK);
}

TEST(PosixSockets, WaitsOutlastSignals) {
    // Without a handler SIGUSR1 would end the process. This one does nothing: its only effect is
    // to interrupt the system call that the thread is blocked in.
    const auto previous = std::signal(SIGUSR1, [](int) {});
    const Link link;
    Thread disturber;
    // The init capture is evaluated here, on the test's own thread, so the signals go to the
    // thread that receives and not to the disturber.
    disturber.Start([&, waiter = pthread_self()] {
        for (int i = 0; i < 10; ++i) {
            JORM_Sleep(2);
            pthread_kill(waiter, SIGUSR1);
        }
        // The data goes out only after the last signal, about 20 ms in, so the receive has to
        // survive the interruptions to get it.
        JORM_Send(link.server, Hex("01"));
    });
    EXPECT_EQ(ReceiveExactly(link.client, 1), Hex("01"));
    disturber.Join();
    std::signal(SIGUSR1, previous);
}

TEST(PosixSockets, SignalsDoNotEndALimitedWaitEarly) {
    const auto previous = std::signal(SIGUSR1, [](int) {});
    const Link link;
    Event done;
    Thread disturber;
    disturber.Start([&, waiter = pthread_self()] {
        // The timed wait is both the pause between signals and the check for the end: roughly one
        // signal per millisecond until the event is set.
        while (!done.Wait(1)) {
            pthread_kill(waiter, SIGUSR1);
        }
    });
    // Each signal ends one poll; the waits after it go by what is left of the time.
    const Deadline deadline(kBriefMs * 5);
    // The client is never sent anything, so only the deadline can end this wait. A wait that took
    // an interruption for the end would return with the deadline not yet expired.
    EXPECT_EQ(WaitForSocket(link.client, SocketReady::Readable, deadline), WaitResult::TimedOut);
    EXPECT_TRUE(deadline.Expired());
    // The order matters: the disturber loops until the event is set, so Join would hang before it,
    // and the old handler may come back only after Join, as a late signal could otherwise meet the
    // default action and end the process.
    done.Set();
    disturber.Join();
    std::signal(SIGUSR1, previous);
}

TEST(PosixSockets, AWaitIsStoppedEvenWithNoDescriptorLeft) {
    const Link link;
    Event stop;
    Event waiting;
    Event limited;
    Thread stopper;
    // The first event shows that the thread is running before the limit drops, as starting it may
    // itself need descriptors. The second holds the stop back until the limit is in force, and the
    // short sleep gives the wait time to begin.
    stopper.Start([&] {
        waiting.Set();
        limited.Wait();
        JORM_Sleep(kBriefMs);
        stop.Set();
    });
    waiting.Wait();
    WaitResult result;
    {
        // New descriptors must be numbered below 3, and those places are normally taken by the
        // standard streams, so opening one fails. Descriptors that are already open stay usable,
        // which is what the wait has to manage with.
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
    // The membership ended with the first leave, so a second one has nothing to drop and must
    // report failure.
    EXPECT_FALSE(JORM_LeaveMultiCastGroup(socket, LocalAddressOf(socket), group));
}

// Reads an option straight from the kernel, past the runtime's own getters. The value starts
// zeroed and the call's result is not checked, so a failed call would show as zeros; the table
// below expects no zero.
template <typename Value>
Value SystemOption(JORM_SOCKET socket, int level, int name) {
    Value value{};
    socklen_t length = sizeof value;
    getsockopt(static_cast<int>(socket), level, name, &value, &length);
    return value;
}

TEST(PosixSockets, OptionsAreTheSystemsOwn) {
    const Socket v4 = Socket::Udp(kFamilyIPv4);
    const Socket v6 = Socket::Udp(kFamilyIPv6);
    const Socket stream = Socket::Tcp(kFamilyIPv4);
    ASSERT_TRUE(JORM_SetMultiCastTTL(v4, 7) && JORM_SetTOS(v4, 0x10) && JORM_SetBroadCast(v4) &&
                JORM_SetReuseAddr(v4, true));
    ASSERT_TRUE(JORM_SetHopLimit(v6, 5) && JORM_SetMultiCastHops(v6, 6) && JORM_SetNoDelay(stream, true));
    // The expected numbers differ where options are easily confused: 5 for the unicast hop limit
    // and 6 for the multicast one on the same socket, so a setter that wrote to the wrong option
    // would show.
    const struct {
        JORM_SOCKET socket;
        int level, name, expected;
    } cases[] = {
        {v4, IPPROTO_IP, IP_MULTICAST_TTL, 7},    {v4, IPPROTO_IP, IP_TOS, 0x10},
        {v4, SOL_SOCKET, SO_BROADCAST, 1},        {v4, SOL_SOCKET, SO_REUSEADDR, 1},
        {v6, IPPROTO_IPV6, IPV6_UNICAST_HOPS, 5}, {v6, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, 6},
        {stream, IPPROTO_TCP, TCP_NODELAY, 1},
    };
    for (const auto& [socket, level, name, expected] : cases) {
        EXPECT_EQ(SystemOption<int>(socket, level, name), expected) << level << ' ' << name;
    }
    EXPECT_EQ(JORM_GetTOS(v4), 0x10);
    EXPECT_EQ(JORM_GetHopLimit(v6), 5);

    // Whole tenths of a second, which the kernel keeps exactly in ticks of its clock.
    ASSERT_TRUE(JORM_SetTimeOut(stream, 1500, 2200));
    const auto sendLimit = SystemOption<timeval>(stream, SOL_SOCKET, SO_SNDTIMEO);
    const auto receiveLimit = SystemOption<timeval>(stream, SOL_SOCKET, SO_RCVTIMEO);
    // The send limit is the first argument and the receive limit the second. 1500 ms has to be
    // split into 1 s and 500000 µs, and 2200 ms into 2 s and 200000 µs.
    EXPECT_EQ(std::pair(sendLimit.tv_sec, sendLimit.tv_usec), std::pair(time_t{1}, suseconds_t{500000}));
    EXPECT_EQ(std::pair(receiveLimit.tv_sec, receiveLimit.tv_usec),
              std::pair(time_t{2}, suseconds_t{200000}));

    ASSERT_TRUE(JORM_LingerOn(stream, 3));
    const auto lingering = SystemOption<linger>(stream, SOL_SOCKET, SO_LINGER);
    EXPECT_EQ(std::pair(lingering.l_onoff, lingering.l_linger), std::pair(1, 3));
    ASSERT_TRUE(JORM_LingerOff(stream));
    EXPECT_EQ(SystemOption<linger>(stream, SOL_SOCKET, SO_LINGER).l_onoff, 0);
}

// The system's formatter is an independent oracle of the one written form. Groups are zero half the time, so
// that runs of every length and place occur, and otherwise of every width.
TEST(PosixAddressText, AgreesWithTheSystemsForm) {
    // The fixed seed gives the same addresses on each run, so a failure can be repeated.
    std::minstd_rand random(7);
    for (int round = 0; round < 20000; ++round) {
        uint8_t v6[16]{};
        for (size_t group = 0; group < 8; ++group) {
            if (random() % 2 == 0) continue;
            const auto value = static_cast<uint16_t>(random() >> (random() % 16));
            // Groups are stored in network order, high byte first: 0x0a0b becomes 0a, 0b.
            v6[2 * group] = static_cast<uint8_t>(value >> 8);
            v6[2 * group + 1] = static_cast<uint8_t>(value);
        }
        if (round % 8 == 0) std::fill_n(v6 + 10, 2, 0xff);  // IPv4-mapped, when the groups before are zero
        char expected[INET6_ADDRSTRLEN];
        ASSERT_NE(inet_ntop(AF_INET6, v6, expected, sizeof expected), nullptr);
        EXPECT_EQ(JORM_InetNtop(kFamilyIPv6, v6), expected) << ToHex(v6);

        // The last four bytes serve again as an IPv4 address, so each round tests both families.
        const uint8_t* const v4 = v6 + 12;
        ASSERT_NE(inet_ntop(AF_INET, v4, expected, sizeof expected), nullptr);
        EXPECT_EQ(JORM_InetNtop(kFamilyIPv4, std::span(v4, 4)), expected);
    }
}

// Every place of a zero run that the rules tell apart, each against the system's text, written both by the
// runtime's formatter and straight into a field, as a record's slot is.
TEST(PosixAddressText, ZeroRunsAgreeWithTheSystemsForm) {
    const char* const cases[] = {
        "00000000 00000000 00000000 00000000",  // all zero
        "00000000 0000abcd 00010002 00030004",  // a run at the start
        "20010db8 00000000 0000abcd 00010002",  // in the middle
        "20010db8 abcd0001 00020000 00000000",  // at the end
        "20010db8 00000000 00010000 00000001",  // two equal runs: the first is shortened
        "00010000 00000001 00000000 00010000",  // a longer run after a shorter one
        "20010db8 00000001 00010001 00010001",  // a lone zero group stays
        "00000000 00000000 0000ffff c0a80101",  // IPv4-mapped
        "00000000 00000000 00000000 c0a80101",  // IPv4-compatible
        "00000000 00000000 0000fffe c0a80101",  // five zeros, not mapped
        "00000000 00000000 00000000 00000001",  // the loopback
        "000f00f0 0f00f000 00010010 01001000",  // groups of every width
        "ffffffff ffffffff ffffffff ffffffff",  // the longest text
    };
    for (const char* hex : cases) {
        const Buffer bytes = Hex(hex);
        char expected[INET6_ADDRSTRLEN];
        ASSERT_NE(inet_ntop(AF_INET6, bytes.data(), expected, sizeof expected), nullptr);
        EXPECT_EQ(JORM_InetNtop(kFamilyIPv6, bytes), expected) << hex;
        char field[128] = {};
        // The writer returns the end of its text, and the length is taken from that pointer, not
        // from a terminator.
        char* const end = JORM_PutIPv6Text(std::span<const uint8_t, 16>(bytes.data(), 16), field);
        EXPECT_EQ(std::string(field, static_cast<size_t>(end - field)), expected) << hex;
    }
}

TEST(PosixAsyncIO, AnAcceptNeverOverwritesAReusedDescriptor) {
    Recorder<uint32_t> errors;
    const JORM_HANDLE queue = JORM_AsyncIO_CreateQueueEx(1);
    const Socket listener = Listener();
    Socket prepared = Socket::Tcp(kFamilyIPv4);
    ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(listener, queue));
    ASSERT_TRUE(JORM_AsyncIO_Accept(listener, prepared, nullptr,
                                    [&](uint32_t error, uint32_t) { errors.Add(error); }));
    // The accept is still pending and would have put its connection on this number. Closing frees
    // the number, and as the system hands out the lowest free one, the client made next will
    // normally take it.
    prepared.Close();
    const Socket client = Socket::Tcp(kFamilyIPv4);
    JORM_ConnectWithTimeOut(client, LocalAddressOf(listener), kLongMs);
    // The accept must end as cancelled instead of replacing the descriptor, which by now may be
    // the client's.
    EXPECT_EQ(errors.Next(), uint32_t{ECANCELED});
    JORM_AsyncIO_DestroyQueue(queue);
}

// The second round takes the places that the first one left.
TEST(PosixAsyncIO, ReceivesOnALargeDescriptorCompleteInTheOrderTheyStarted) {
    const DescriptorLimit limit(4096);
    const Link link;
    const Socket large(fcntl(static_cast<int>(link.client.Get()), F_DUPFD, 3000));
    if (!large) GTEST_SKIP() << "the hard limit on descriptors is too low";
    const JORM_HANDLE queue = JORM_AsyncIO_CreateQueueEx(1);
    ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(large, queue));
    Recorder<Buffer> received;
    // Three buffers of two bytes against six bytes sent at once: in order, the receives get 0102,
    // 0304 and 0506. Joined as they complete, the parts equal what was sent only if the order
    // held.
    std::vector<Buffer> buffers(3, Buffer(2));
    for (const char* const sent : {"0102 0304 0506", "0708 090a 0b0c"}) {
        for (Buffer& buffer : buffers) {
            // The callback refers to the buffer inside the vector, not to a copy, so the vector
            // must not be resized while receives are pending.
            ASSERT_TRUE(JORM_AsyncIO_Recv(large, buffer, [&](uint32_t, uint32_t bytes) {
                received.Add(Buffer(buffer.begin(), buffer.begin() + bytes));
            }));
        }
        JORM_Send(link.server, Hex(sent));
        Buffer all;
        // Waits for all three completions before the next round, which hands the same buffers out
        // again.
        for (size_t i = 0; i < buffers.size(); ++i) {
            const Buffer part = received.Next();
            all.insert(all.end(), part.begin(), part.end());
        }
        EXPECT_EQ(all, Hex(sent));
    }
    JORM_AsyncIO_DestroyQueue(queue);
}

// A link finds its socket's channel once; a socket that has since taken the number is not the link's.
TEST(PosixAsyncIO, AReceiveOnAClosedSocketsChannelNeverStartsOnTheSocketThatTookItsNumber) {
    const JORM_HANDLE queue = JORM_AsyncIO_CreateQueueEx(1);
    Link first;
    ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(first.client, queue));
    // The channel is looked up while the socket is open. This handle is what a link would still
    // hold after the close.
    const JORM_AsyncIOChannel gone = JORM_AsyncIO_FindChannel(first.client);
    const int number = static_cast<int>(first.client.Get());
    first.client.Close();

    const Link second;
    // dup2 puts a socket on exactly the closed one's number, without relying on which number the
    // system would choose.
    const Socket reused(dup2(static_cast<int>(second.client.Get()), number));
    ASSERT_EQ(reused.Get(), number);
    ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(reused, queue));
    Recorder<Buffer> received;
    Buffer buffer(2);
    const auto record = [&](uint32_t, uint32_t bytes) {
        received.Add(Buffer(buffer.begin(), buffer.begin() + bytes));
    };
    // The number is open and bound again, so a check of the number alone would let this through.
    // Both attempts share the buffer and the callback, and only the second may use them.
    EXPECT_FALSE(JORM_AsyncIO_RecvOnChannel(gone, buffer, record));
    ASSERT_TRUE(JORM_AsyncIO_RecvOnChannel(JORM_AsyncIO_FindChannel(reused), buffer, record));
    JORM_Send(second.server, Hex("0102"));
    EXPECT_EQ(received.Next(), Hex("0102"));
    JORM_AsyncIO_DestroyQueue(queue);
}

// Readiness names the number's slot, so an event that comes late, after the close or once the number has a
// new channel, finds no channel or that new one: never the one that was closed.
TEST(PosixAsyncIO, ALateReadinessReachesOnlyTheChannelThatHasItsNumberNow) {
    // No worker pops this queue and no epoll event is awaited: the test calls OnReady itself, so
    // it decides exactly when a late event arrives.
    os::ChannelTable& table = os::ChannelTable::Instance();
    const auto queue = std::make_shared<os::CompletionQueue>();
    const Link link;
    const int number = static_cast<int>(link.client.Get());
    auto first = std::make_shared<os::IoChannel>(number, true, queue, table.LockOf(number));
    const os::ChannelTable::Source source = table.Add(number, first);
    // A source of 0 means that Add refused the channel, as it does next for a number that already
    // has one.
    ASSERT_NE(source, 0u);
    EXPECT_EQ(table.Add(number, first), 0u);
    EXPECT_EQ(table.SourceOf(number), source);
    // Once the table and the test have let go, the weak pointer shows that nothing else keeps the
    // closed channel alive.
    const std::weak_ptr<os::IoChannel> closed = first;
    table.Close(number);
    first.reset();
    ASSERT_TRUE(closed.expired());
    // Sends, then waits until the system reports the descriptor readable, so that the bytes are
    // really there when OnReady is called.
    const auto arrived = [&](const Buffer& bytes) {
        JORM_Send(link.server, bytes);
        pollfd readable{.fd = number, .events = POLLIN, .revents = 0};
        return poll(&readable, 1, kLongMs) == 1;
    };
    ASSERT_TRUE(arrived(Hex("01")));
    // There is no channel on the number now. The event must pass without effect and leave the byte
    // unread, for the next channel to take.
    os::ChannelTable::OnReady(source, EPOLLIN);

    const auto second = std::make_shared<os::IoChannel>(number, true, queue, table.LockOf(number));
    // The new channel gets the same source as the old one, so an event still on its way for the
    // old one will name this channel.
    ASSERT_EQ(table.Add(number, second), source);
    Buffer room(2);
    os::IoOperation receive{.kind = os::IoOperation::Kind::Receive, .input = room};
    // It takes the byte that waits, and then waits for readiness itself.
    ASSERT_TRUE(second->Start(receive));
    EXPECT_EQ(room[0], 0x01);
    // Offers only the second byte of the room, so 02 lands beside the 01 that is already there.
    os::IoOperation next{.kind = os::IoOperation::Kind::Receive, .input = std::span(room).subspan(1)};
    ASSERT_TRUE(second->Start(next));
    ASSERT_TRUE(arrived(Hex("02")));
    os::ChannelTable::OnReady(source, EPOLLIN);
    // Checked without waiting, as the receive is carried out inside OnReady, on this thread.
    EXPECT_EQ(room[1], 0x02);
    table.Close(number);
}

// Its receives never run beside another's, nor on a closed socket's channel.
TEST(PosixAsyncIO, AContinualReceiveIsTheOnlyOneOfAnOpenSocket) {
    struct Receiver final : JORM_AsyncIOReceiver {
        // Ends the continual receive as soon as it is called, whether with data or with an error.
        JORM_AsyncIONextRoom OnReceived(uint32_t, uint32_t) override { return JORM_AsyncIONextRoom::End(); }
    };
    const auto receiver = std::make_shared<Receiver>();
    const JORM_HANDLE queue = JORM_AsyncIO_CreateQueueEx(1);
    Link link;
    Buffer buffer(2);
    ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(link.client, queue));
    const JORM_AsyncIOChannel channel = JORM_AsyncIO_FindChannel(link.client);
    ASSERT_TRUE(JORM_AsyncIO_RecvContinually(channel, buffer, receiver));
    EXPECT_FALSE(JORM_AsyncIO_RecvContinually(channel, buffer, receiver));
    // A plain receive is refused as well, and a refused operation must not call its callback,
    // hence the failure inside it.
    EXPECT_FALSE(JORM_AsyncIO_Recv(link.client, buffer, [](uint32_t, uint32_t) { ADD_FAILURE(); }));
    link.client.Close();
    // A count of 1 means that only the test still holds the receiver. The release may happen on a
    // worker after Close has returned, so it is awaited.
    EXPECT_TRUE(Eventually([&] { return receiver.use_count() == 1; }));
    EXPECT_FALSE(JORM_AsyncIO_RecvContinually(channel, buffer, receiver));
    JORM_AsyncIO_DestroyQueue(queue);
}

TEST(PosixTime, FollowsTheZonesDaylightSaving) {
    // The zone is spelled out as a rule, so no zone database is needed. POSIX counts offsets
    // westward, so AAA-1 is one hour ahead of UTC; BBB is a further hour ahead, from the last
    // Sunday of March to the last Sunday of October at 3:00.
    setenv("TZ", "AAA-1BBB,M3.5.0,M10.5.0/3", 1);
    const JORM_TIME_EXP_T winter = JORM_ExpTimeLocal(JORM_TimeFromSec(1357041600));  // 1 January, 12:00 UTC
    const JORM_TIME_EXP_T summer = JORM_ExpTimeLocal(JORM_TimeFromSec(1372680000));  // 1 July
    // Both instants are 12:00 UTC: one hour ahead makes 13:00 in winter, two hours make 14:00 in
    // summer.
    EXPECT_EQ(std::tuple(winter.hour, winter.isDst, winter.utcOffset), std::tuple(13, 0, 3600));
    EXPECT_EQ(std::tuple(summer.hour, summer.isDst, summer.utcOffset), std::tuple(14, 1, 7200));
    // Two readings of the same instant. Left to the zone, 14:00 in July is summer time, two hours
    // ahead; with a last argument of 0, 13:00 is taken as standard time, one hour ahead. Both give
    // 12:00 UTC.
    EXPECT_EQ(MakeLocalTime(2013, 7, 1, 14, 0, 0), 1372680000);
    EXPECT_EQ(MakeLocalTime(2013, 7, 1, 13, 0, 0, 0), 1372680000);
    unsetenv("TZ");
}

TEST(PosixFiles, ReportLargeSizesHiddenNamesAndLinks) {
    // 5 GiB does not fit in 32 bits, so a size cut short anywhere on the way would show. The
    // operand is widened before the shift, which would overflow an int.
    constexpr int64_t kSize = int64_t{5} << 30;
    const TempFolder folder;
    File sparse(folder.Path(".sparse"), kFileWrite | kFileCreate, kFileReadOnly);
    // Writing only the last byte gives the file its full size while the rest can remain a hole, so
    // the test needs little disk space.
    ASSERT_TRUE(sparse.Seek(kSize - 1) && sparse.Write(Hex("01")));
    EXPECT_EQ(sparse.Size(), kSize);
    EXPECT_EQ(JORM_FileStat(sparse.Get()).value().protection, 0x9000u);
    EXPECT_EQ(ListDirectory(folder.Path()).at(0).info.size, kSize);

    // The listing is read at index 0, so the link has to be alone in the folder. Removing the name
    // of a file that is still open is allowed on POSIX systems.
    JORM_DeleteFile(folder.Path(".sparse"));
    // The target does not exist, so the type can only come from the link itself; following it
    // would fail.
    ASSERT_EQ(symlink("nowhere", folder.Path("link").c_str()), 0);
    EXPECT_EQ(ListDirectory(folder.Path()).at(0).info.type, FileType::Link);
    // Writes to /dev/full fail with ENOSPC, which stands in for a full disk.
    EXPECT_FALSE(File("/dev/full", kFileWrite).Write(Hex("01")));
}

// As the C library gives a link address: with room for one longer than sockaddr_ll holds.
struct LinkAddress {
    LinkAddress(uint16_t type, std::vector<uint8_t> address) {
        link.sll_family = AF_PACKET;
        link.sll_hatype = type;
        link.sll_halen = static_cast<uint8_t>(address.size());
        std::memcpy(link.sll_addr, address.data(), address.size());
    }
    // The pointer leads into this object, which must therefore outlive the list entries that use
    // it.
    sockaddr* Get() { return reinterpret_cast<sockaddr*>(&link); }

    sockaddr_ll link{};
    uint8_t beyond[24]{};
};

// The address type and the family must match, AF_INET with sockaddr_in and AF_INET6 with
// sockaddr_in6, since the family alone decides where inet_pton writes. The port and the other
// fields stay zero.
template <typename Address>
Address IpAddress(int family, const char* text) {
    Address address{};
    reinterpret_cast<sockaddr&>(address).sa_family = static_cast<sa_family_t>(family);
    inet_pton(family, text,
              family == AF_INET ? static_cast<void*>(&reinterpret_cast<sockaddr_in&>(address).sin_addr)
                                : &reinterpret_cast<sockaddr_in6&>(address).sin6_addr);
    return address;
}

// The system's limit cuts the gathered write inside a piece: what came before stays, in order.
TEST(PosixFiles, AGatheredWriteThatMeetsTheLimitKeepsWhatCameBefore) {
    const TempFolder folder;
    const std::string texts[] = {std::string(30, 'a'), std::string(30, 'b'), std::string(30, 'c'),
                                 std::string(30, 'd')};
    const std::span<const uint8_t> pieces[] = {BytesOfText(texts[0]), BytesOfText(texts[1]),
                                               BytesOfText(texts[2]), BytesOfText(texts[3])};
    {
        const SmallFiles small(100);
        File file = File::Create(folder.Path("a"));
        // Four pieces of 30 bytes make 120, and the limit falls at 100: three whole pieces are 90,
        // and 10 bytes of the fourth still fit. The count returned must cover the partial piece
        // too.
        EXPECT_EQ(file.WriteGathered(pieces), 100u);
    }
    EXPECT_EQ(folder.ReadText("a"), texts[0] + texts[1] + texts[2] + texts[3].substr(0, 10));
}

TEST(PosixAdapters, AHardwareAddressTooLongToListLeavesOnlyItselfOut) {
    const std::vector<uint8_t> ethernetAddress = {2, 0, 0, 0, 0, 7};
    LinkAddress infiniband(ARPHRD_INFINIBAND, std::vector<uint8_t>(20, 0xab));
    LinkAddress ethernet(ARPHRD_ETHER, ethernetAddress);
    auto address = IpAddress<sockaddr_in>(AF_INET, "10.9.8.7");
    auto mask = IpAddress<sockaddr_in>(AF_INET, "255.0.0.0");
    auto loopback = IpAddress<sockaddr_in>(AF_INET, "127.0.0.1");
    auto address6 = IpAddress<sockaddr_in6>(AF_INET6, "fe80::7");
    char ib0[] = "ib0", lo[] = "lo", eth7[] = "eth7", alias[] = "eth7:1";
    const auto ip = [](auto& any) { return reinterpret_cast<sockaddr*>(&any); };
    // Laid out as getifaddrs does it, with one entry per address: an interface's hardware address
    // and its IP address come in separate entries, and another interface's may lie between them.
    ifaddrs entries[5] = {
        {.ifa_name = ib0, .ifa_flags = IFF_UP, .ifa_addr = infiniband.Get()},
        {.ifa_name = lo, .ifa_flags = IFF_UP | IFF_LOOPBACK, .ifa_addr = ip(loopback)},
        {.ifa_name = eth7, .ifa_flags = IFF_UP, .ifa_addr = ethernet.Get()},
        {.ifa_name = ib0, .ifa_flags = IFF_UP, .ifa_addr = ip(address), .ifa_netmask = ip(mask)},
        {.ifa_name = alias, .ifa_flags = IFF_UP, .ifa_addr = ip(address6)},
    };
    // Links each entry to the next. The last keeps its null ifa_next, which ends the list.
    for (size_t i = 0; i + 1 < std::size(entries); ++i)
        entries[i].ifa_next = &entries[i + 1];

    const std::vector<JORM_ADAPTER_INFO> adapters = os::AdaptersOf(entries);
    // Five entries make two adapters: the loopback is left out, the two ib0 entries are joined,
    // and the alias eth7:1 counts towards eth7. They come in the order in which their names first
    // appear.
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_EQ(adapters[0].name, "ib0");
    // Only the 20-byte hardware address is dropped; the adapter keeps its type, its IP address and
    // its mask.
    EXPECT_EQ(adapters[0].type, uint32_t{ARPHRD_INFINIBAND});
    EXPECT_TRUE(adapters[0].hardwareAddress.empty());
    ASSERT_EQ(adapters[0].addresses.size(), 1u);
    EXPECT_EQ(adapters[0].addresses[0].address, "10.9.8.7");
    EXPECT_EQ(adapters[0].addresses[0].mask, "255.0.0.0");
    EXPECT_EQ(adapters[1].name, "eth7");
    EXPECT_EQ(adapters[1].hardwareAddress, ethernetAddress);
    EXPECT_EQ(adapters[1].addresses6,
              (std::vector<IPv6Bytes>{{0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}}));
}

}  // namespace
}  // namespace quorvex::test
