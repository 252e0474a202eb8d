#include <quorvex/serial.h>

#include "service/ServiceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kSerialBlock = 0x30601;
constexpr uint32_t kAlgoDebug = 0x30602;
constexpr uint32_t kAlarmHostSerial = 0x30603;

void ZAFO_CALL OnSerial(int32_t handle, const char* data, uint32_t length, void* recorder) {
    Recorder<Wire>::From(recorder).Add(Words({handle}) + Wire(data, length));
}

void ZAFO_CALL OnDebug(int32_t handle, int32_t port, const char* data, uint32_t length, void* recorder) {
    Recorder<Wire>::From(recorder).Add(Words({handle, port}) + Wire(data, length));
}

void ZAFO_CALL OnAlarmHost(int32_t handle, int32_t value, int32_t kind, const char* data, uint32_t length,
                           void* recorder) {
    Recorder<Wire>::From(recorder).Add(Words({handle, value, kind}) + Wire(data, length));
}

void ZAFO_CALL EchoAndStop(int32_t handle, const char* data, uint32_t length, void*) {
    EXPECT_OK(ZAFO_DVR_SerialSend(handle, 1, data, length));
    EXPECT_OK(ZAFO_DVR_SerialStop(handle));
}

const char* Chars(const Wire& bytes) {
    return reinterpret_cast<const char*>(bytes.data());
}

class SerialTest : public ServiceTest {
protected:
    SerialTest() { device.Hold(kSerial); }

    sim::Connection& Start(ZAFO_SERIAL_CALLBACK callback = OnSerial) {
        handle = Valid(ZAFO_DVR_SerialStart(user, 2, callback, &received));
        return device.WaitForLink(kSerial);
    }

    int32_t handle = -1;
    Recorder<Wire> received;
};

TEST_F(SerialTest, CarriesDataBothWays) {
    sim::Connection& link = Start();
    EXPECT_EQ(link.FirstRequest().body, Words({2}));
    link.Send(Report({2}) + Report({57, 1, 1}) + Packet(Wire(2)) + Packet(Words({20}) + Text("hi")));
    EXPECT_EQ(received.Next(), Words({handle}) + Text("hi"));

    const Wire data = Pattern(2500);
    EXPECT_OK(ZAFO_DVR_SerialSend(handle, 7, Chars(data), 2500));
    for (const size_t offset : {0, 1016, 2032}) {
        EXPECT_EQ(link.ReadPacket(), Words({7}) + data.Slice(offset, 1016));
    }
    EXPECT_FAILS(ZAFO_DVR_SerialSend(handle, 7, nullptr, 1), 17);
    EXPECT_OK(ZAFO_DVR_SerialStop(handle));
    EXPECT_TRUE(link.WaitForClose());
}

TEST_F(SerialTest, TheOtherKindsHaveTheirOwnCallbacks) {
    device.On(kAlgoDebug, sim::AnswerThen({}, Report({57, 1}) + Report({20, 2})));
    handle = Valid(ZAFO_DVR_AlgoDebugStart(user, 5, OnDebug, &received));
    EXPECT_EQ(received.Next(), Words({handle, 5, 2}));
    EXPECT_OK(ZAFO_DVR_AlgoDebugSend(handle, 0, "x", 1));
    EXPECT_OK(ZAFO_DVR_AlgoDebugStop(handle));

    device.On(kAlarmHostSerial, sim::AnswerThen({}, Report({20}) + Report({20, 8, 2}) + Report({57, 9, 3})));
    handle = Valid(ZAFO_DVR_AlarmHostSerialStart(user, 5, OnAlarmHost, &received));
    EXPECT_EQ(received.Next(), Words({handle, 8, 0, 2}));
    EXPECT_EQ(received.Next(), Words({handle, 9, 1, 3}));
    EXPECT_OK(ZAFO_DVR_AlarmHostSerialSend(handle, 0, "x", 1));
    EXPECT_OK(ZAFO_DVR_AlarmHostSerialStop(handle));
}

TEST_F(SerialTest, ACallbackMayAnswerAndStop) {
    sim::Connection& link = Start(EchoAndStop);
    link.Send(Report({20, 5}) + Report({20, 6}));
    EXPECT_EQ(link.ReadToEnd(), Report({1, 5}));
}

TEST_F(SerialTest, ALostLinkIsMadeAgainOrReported) {
    ASSERT_OK(ZAFO_DVR_SetReconnect(1, ZAFO_TRUE));
    sim::Connection& first = Start();
    device.HoldUnanswered(kSerial);
    first.Reset();
    sim::Connection& second = device.WaitForLink(kSerial);
    EXPECT_FAILS(ZAFO_DVR_SerialSend(handle, 0, "x", 1), 8);
    second.Reply();
    EXPECT_EQ(WaitForException(0x8007).handle, handle);
    EXPECT_EQ(WaitForException(0x8008).handle, handle);
    EXPECT_OK(ZAFO_DVR_SerialSend(handle, 0, "x", 1));
    EXPECT_EQ(second.ReadPacket(), Words({0}) + Text("x"));

    ASSERT_OK(ZAFO_DVR_SetReconnect(1, ZAFO_FALSE));
    second.Reset();
    EXPECT_EQ(exceptions.Next(), (Exception{0x8004, user, handle}));
    EXPECT_FAILS(ZAFO_DVR_SerialSend(handle, 0, "x", 1), 8);
}

TEST_F(SerialTest, ASendThatTimesOutLeavesThePacketsWhole) {
    sim::Connection& link = Start();
    // Delivery has its interval by now, so only the send's own limit is shortened.
    link.Send(Report({20}));
    received.Next();
    const Wire flood(32 << 20, 0xEE);
    {
        const FastPeriods impatient(20);
        EXPECT_FAILS(ZAFO_DVR_SerialSend(handle, 1, Chars(flood), flood.Size32()), 8);
    }
    Wire stream;
    for (Wire more; !(more = link.ReadSome(100ms)).empty();) {
        stream += more;
    }
    EXPECT_OK(ZAFO_DVR_SerialSend(handle, 2, "last", 4));
    EXPECT_OK(ZAFO_DVR_SerialStop(handle));
    stream += link.ReadToEnd();
    ASSERT_EQ(stream.size() % 1024, 12u);
    EXPECT_EQ(stream.Slice(stream.size() - 12), Words({12, 2}) + Text("last"));
}

TEST_F(SerialTest, SendsOneBlockWithoutAChannel) {
    device.Reply(kSerialBlock);
    const Wire data = Pattern(1017);
    EXPECT_OK(ZAFO_DVR_SendToSerialPort(user, 2, 3, Chars(data), 1016));
    EXPECT_EQ(device.LastRequest().body, Words({2, 3}) + data.Slice(0, 1016));
    EXPECT_OK(ZAFO_DVR_SendTo232Port(user, "ab", 2));
    EXPECT_EQ(device.LastRequest().body, Words({1, 0}) + Text("ab"));
    EXPECT_FAILS(ZAFO_DVR_SendToSerialPort(user, 2, 3, Chars(data), 1017), 17);
    EXPECT_FAILS(ZAFO_DVR_SendTo232Port(user, nullptr, 0), 17);
    // The block's checks come before the user's.
    EXPECT_FAILS(ZAFO_DVR_SendToSerialPort(user + 1, 2, 3, Chars(data), 1017), 17);
    EXPECT_FAILS(ZAFO_DVR_SendToSerialPort(user + 1, 2, 3, Chars(data), 1016), 102);
}

}  // namespace
}  // namespace quorvex::test
