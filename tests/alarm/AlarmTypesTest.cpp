#include <quorvex/listen.h>

#include "AlarmFixture.h"
#include "module/alarm/records/CaptureAlarms.h"

namespace quorvex::test {
namespace {

constexpr int kNone = -1;
enum Roads { kNeither = 0, kLink = 1, kListen = 2, kBoth = 3 };

struct Type {
    int link;
    int listen;
    int32_t command;
    Wire record;
    size_t clientSize;
    // One field of the device's record, and what the client's then shows. Chosen late in the record, but
    // ahead of any pointer.
    size_t wireAt;
    size_t clientAt;
    Wire shown;
    bool checksSize = true;
    Roads blank = kNeither;
    bool shortPrefix = false;
    size_t step = 0;
};

const Wire kField = Hex("01020304");
const Wire kWord = Hex("04030201");
const Wire kShort = Hex("0201");
const Wire kByte = Hex("01");
const Wire kFlags = Hex("01 00 00 00 00 00 00 00 00 01");

Wire ShortSized(size_t size) {
    return Wire(size).U16(0, size);
}

const Type kTypes[] = {
    {0x41, 65, 0x1150, Sized(100), 220, 32, 152, kShort},
    {0x42, 66, 0x1151, Sized(96), 216, 28, 148, kShort},
    {0x66, 24, 0x1102, Sized(176), sizeof(ZAFO_DVR_ALARM_1102_INFO), 160, 320, kWord, true, kListen},
    {0x67, 25, 0x1103, Sized(184), 344, 40, 160, kWord, true, kListen},
    {0x68, 18, 0x4000, Wire(89), 268, 84, 232, kFlags, false, kNeither, false, 100},
    {0x69, 26, 0x4001, Wire(8580), 12448, 8576, 12444, kField, false},
    {0x6A, 27, 0x4002, Wire(10628), 14496, 10608, 14476, Hex("01020000"), false},
    {0x6C, 31, 0x2820, Sized(340).U8(8, 3), 340, 36, 116, kFlags, true, kNeither, true},
    {0x6E, 128, 0x1104, Wire(128), 156, 124, 152, kField, false},
    {0x78, 50, 0x1110, Sized(176), sizeof(ZAFO_DVR_ALARM_1110_INFO), 76, 196, kWord},
    {0x79, 51, 0x1111, Sized(908), 1124, 820, 1024, kWord},
    {0x7B, 49, 0x1106, Sized(152), sizeof(ZAFO_DVR_ALARM_1106_INFO), 92, 220, Hex("01020000")},
    {0x7C, 48, 0x1107, Sized(564).U32(500, 0x10000000), 684, 516, 636, kWord, true, kBoth},
    {0x7D, 52, 0x1112, Sized(140), sizeof(ZAFO_DVR_FACE_SNAP_RESULT), 68, 204, kShort},
    {0x7E, 59, 0x1115, Sized(376), sizeof(ZAFO_DVR_ALARM_1115_INFO), 128, 256, kWord},
    {0x7F, 53, 0x2902, Sized(332), sizeof(ZAFO_DVR_FACE_SNAP_MATCH_RESULT), 48, 168, kShort},
    {0x80, 57, 0x1113, Sized(1228), sizeof(ZAFO_DVR_ALARM_1113_INFO), 488, 624, kWord},
    {0x81, 58, 0x1114, Sized(1484), 1700, 1240, 1444, kWord},
    {0x82, 129, 0x1105, Wire(68), 676, 64, 484, kFlags, false, kNeither, false, 132},
    {0x83, 32, 0x1120, Sized(80), 80, 40, 40, kField, true, kBoth},
    {0x84, 33, 0x1121, Sized(80), 80, 4, 4, kWord, true, kBoth},
    {0x85, 34, 0x1122, Sized(80), 80, 36, 36, Hex("02010300"), true, kBoth},
    {0x86, 35, 0x1123, Sized(104), 44, 4, 4, kWord, true, kBoth},
    {0x87, 36, 0x1125, Sized(76), 76, 8, 8, Hex("01020300")},
    {0x88, 37, 0x1126, Sized(76), 76, 36, 36, Hex("01000403")},
    {0x89, 137, 0x1127, Sized(172), 168, 108, 104, kShort},
    {0x8A, 138, 0x1128, Sized(96).U8(4, 4), 96, 12, 12, kWord},
    {0x8B, 130, 0x1129, ShortSized(80).U8(4, 1), 80, 28, 28, kWord},
    {0x8C, 140, 0x1202, ShortSized(52).U8(2, 1).U8(47, 4), 76, 48, 0, kField, true, kNeither, true},
    {0x8E, 142, 0x1200, ShortSized(36).U8(2, 1).U8(31, 4), 252, 32, 216, kField, true, kNeither, true},
    {0x8F, 143, 0x1201, ShortSized(112).U8(2, 1).U8(107, 4), 304, 108, 265, kField, true, kNeither, true},
    {0x90, 144, 0x4004, Wire(32), sizeof(ZAFO_DVR_DEFEND_DEV_ALARM), 24, 24, kWord, false},
    {0x91, 145, 0x4005, Wire(284), 376, 252, 252, kField, false},
    {0x96, kNone, 0x5000, Wire(28), 28, 8, 8, Hex("02010403"), false},
    {0x97, kNone, 0x5001, Sized(104), 104, 8, 8, kWord, true, kLink},
    {kNone, 38, 0x3050, Sized(756), sizeof(ZAFO_DVR_ALARM_3050_INFO), 296, 308, kWord},
    {0xAB, 39, 0x3051, Sized(368), 368, 324, 324, Hex("02010403")},
    {0xAC, 172, 0x6000, ShortSized(64), 64, 32, 32, kWord},
    {0xAD, 41, 0x3057, Sized(380), 388, 108, 116, kField},
    {0xAE, 40, 0x4500, Sized(3712), 3712, 3584, 3584, kWord},
    {0xB4, 80, 0x4520, ShortSized(112), 112, 44, 44, kWord},
    {kNone, 30, 0x2810, Wire(52).LittleU32(0, 2), 88, 4, 4, Hex("01000000"), false, kNeither, true, 88},
    {kNone, 54, 0x3052, Sized(896), sizeof(ZAFO_DVR_ALARM_3052_INFO), 332, 340, kWord},
    {kNone, 55, 0x3053, Sized(508), sizeof(ZAFO_DVR_ITS_GATE_FACE_INFO), 132, 132, kWord},
    {kNone, 56, 0x3056, Sized(672), sizeof(ZAFO_DVR_ALARM_3056_INFO), 260, 268, kWord},
    {kNone, 64, 0x5100, Sized(468), 468, 132, 132, kWord},
    {kNone, 141, 0x2900, Wire(76), sizeof(ZAFO_DVR_ALARM_2900_INFO), 68, 100, kField, false, kNeither, true},
};

using Road = std::function<std::vector<Alarm>(const Wire& record)>;

void ExpectType(const Type& type, Roads road, size_t step, const Road& send) {
    SCOPED_TRACE(sim::CommandName(static_cast<uint32_t>(type.command)));
    Wire record = Wire(type.record).Put(type.wireAt, kField);
    record.resize(std::max(record.size(), step));
    const std::vector<Alarm> whole = send(record);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].command, type.command);
    EXPECT_EQ(whole[0].bytes.size(), type.clientSize);
    EXPECT_EQ(whole[0].bytes.Slice(type.clientAt, type.shown.size()), type.shown);

    EXPECT_TRUE(send(record.Slice(0, record.size() - 1)).empty()) << "a byte short";
    if (!type.checksSize) return;
    const std::vector<Alarm> refused = send(record.U8(0, 0x7F));
    ASSERT_EQ(refused.size(), type.blank & road ? 1u : 0u) << "wrong size word";
    if (!refused.empty()) {
        EXPECT_EQ(refused[0].bytes, Wire(type.clientSize));
    }
}

Wire Piece(uint32_t sequence, const Wire& bytes) {
    return LinkFrame(0x20001, Wire(20).U32(0, sequence).U32(4, bytes.size()) + bytes);
}

using AlarmTypes = AlarmFixture;

TEST_F(AlarmTypes, OnAnArmedLink) {
    sim::Connection& link = Arm();
    for (const Type& type : kTypes) {
        if (type.link == kNone) continue;
        ExpectType(type, kLink, 0, [&](const Wire& record) {
            return Push(link, LinkFrame(static_cast<uint32_t>(type.link), record));
        });
    }
    EXPECT_TRUE(Push(link, Packet(Wire(3)) + LinkFrame(0x02, {}) + LinkFrame(0x6B, Wire(99)) +
                               LinkFrame(0x99, Wire(99)))
                    .empty());
}

TEST_F(AlarmTypes, AtAListeningServer) {
    const uint16_t port = sim::FreePort();
    Valid(ZAFO_DVR_StartListen_V30(sim::kLoopback, port, nullptr, nullptr));
    for (const Type& type : kTypes) {
        if (type.listen == kNone) continue;
        const Wire prefix = type.shortPrefix ? ShortPrefix() : FullPrefix();
        ExpectType(type, kListen, type.step, [&](const Wire& record) {
            return Upload(port, ListenFrame(static_cast<uint8_t>(type.listen), prefix + record));
        });
    }
}

TEST_F(AlarmTypes, MasksBecomeNumbersAndFlags) {
    const auto got =
        Push(Arm(), LinkFrame(0x14, Words({3, 0x110, 8, 0x8001, 2, 4})) +
                        LinkFrame(0x14, Words({9, 0x110, 0, 0, 0, 0})) +
                        LinkFrame(0x68, Wire(89).U8(23, 0x80)) + LinkFrame(0x6E, Wire(128).U32(24, 2)) +
                        LinkFrame(0x83, Sized(80).U32(44, static_cast<uint32_t>(-1500))) +
                        LinkFrame(0xAB, Sized(368).U16(142, 25)));
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].bytes, Wire(216).U8(0, 3).U8(4, 4).U8(20, 1).U8(24, 1).U8(84, 1).U8(92, 1).U8(160, 1));
    EXPECT_EQ(got[1].As<ZAFO_DVR_ALARM_INFO>().dwInput, 0x110u);
    EXPECT_EQ(got[2].As<ZAFO_DVR_ALARM_INFO_V30>().dwInput, 159u);
    EXPECT_EQ(got[3].bytes, Wire(156).U8(0, 156).U8(5, 255).U8(25, 1));
    EXPECT_FLOAT_EQ(got[4].As<ZAFO_DVR_SENSOR_ALARM>().fValue, -1.5f);
    EXPECT_FLOAT_EQ(got[5].As<ZAFO_DVR_ALARM_3051_INFO>().struEntry[0].fField12, 2.5f);
}

TEST_F(AlarmTypes, PicturesFollowTheRecord) {
    const Wire a = Pattern(30, 1), b = Pattern(50, 2);
    const auto got = Push(Arm(), LinkFrame(0x7B, Sized(152).U32(88, 30).U32(96, 50) + a + b) +
                                     LinkFrame(0xAA, Sized(756).U32(300, 30).U32(680, 50) + a + b) +
                                     LinkFrame(0x17, Sized(220).U32(48, 30).U32(68, 50) + a + b) +
                                     LinkFrame(0x66, Sized(176).U32(156, 30) + a + b));
    ASSERT_EQ(got.size(), 4u);
    const auto two = got[0].As<ZAFO_DVR_ALARM_1106_INFO>();
    EXPECT_EQ(got[0].bytes.Slice(sizeof two), a + b);
    EXPECT_EQ(got[0].Picture(two.pPicture1, 30), a);
    EXPECT_EQ(got[0].Picture(two.pPicture2, 50), b);
    const auto six = got[1].As<ZAFO_DVR_ALARM_3050_INFO>();
    EXPECT_EQ(six.dwSize, sizeof six);
    EXPECT_EQ(six.struPicture[1].pPicture, nullptr);
    EXPECT_EQ(got[1].Picture(six.struPicture[5].pPicture, 50), b);
    const auto snap = got[2].As<ZAFO_DVR_SNAP_RESULT>();
    EXPECT_EQ(got[2].Picture(snap.pPicture2, 30), a);
    EXPECT_EQ(got[2].Picture(snap.pPicture6, 50), b);
    EXPECT_EQ(got[3].bytes.Slice(sizeof(ZAFO_DVR_ALARM_1102_INFO)), a);
}

TEST_F(AlarmTypes, CaptureResultWordsAreBigEndian) {
    const Wire word = Hex("A1B2C3D4");
    const auto got = Push(Arm(), LinkFrame(0x17, Sized(220).Put(172, word)) +
                                     LinkFrame(0xAA, Sized(756).Put(112, word).U32(300, 1) + kByte));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].As<ZAFO_DVR_SNAP_RESULT>().dwField180, 0xA1B2C3D4u);
    EXPECT_EQ(got[1].As<ZAFO_DVR_ALARM_3050_INFO>().dwField120, 0xA1B2C3D4u);
}

TEST_F(AlarmTypes, LengthsThatLieDropTheAlarm) {
    const std::pair<uint32_t, Wire> cases[] = {
        {0x66, Sized(176).U32(156, 11) + Wire(10)},
        {0x7D, Sized(140).U32(72, 0xFFFFFFFF).U32(76, 11) + Wire(10)},
        {0x80, Sized(1228).U32(1024, 11) + Wire(10)},
        {0x17, Sized(220).U32(44, 9) + Wire(10)},
        {0x17, Sized(220).U32(44, 0xFFFFFFFF).U32(48, 11) + Wire(10)},
        {0x17, Sized(220).U32(44, 5).U32(52, 5) + Wire(10)},
        {0x17, Sized(220).Slice(0, 219)},
        {0x8E, Wire(65).U8(31, 33)},
        {0x90, Wire(32).U32(28, 5) + Wire(4)},
        {0x90, Wire(32).U32(28, 131070) + Wire(131070)},
        {0xAB, Sized(368) + Wire(1)},
    };
    sim::Connection& link = Arm();
    for (const auto& [type, body] : cases) {
        EXPECT_TRUE(Push(link, LinkFrame(type, body)).empty()) << body.Slice(0, 80);
    }
}

TEST_F(AlarmTypes, AListIsReachedThroughItsPointer) {
    const auto got = Push(Arm(), LinkFrame(0x90, Wire(32).U32(28, 5) + Hex("0102 0304 05")));
    EXPECT_EQ(got.at(0).list, (std::vector<uint16_t>{0x102, 0x304}));
}

TEST_F(AlarmTypes, AReportIsAnswered) {
    sim::Connection& link = Arm();
    link.Send(LinkFrame(0x89, Sized(172).Put(4, kField)));
    EXPECT_EQ(link.Read(20), Hex("14000000 00000000 01000000 00000000 01020304"));
}

TEST_F(AlarmTypes, APictureInPiecesArrivesWholeOrNotAtAll) {
    const Wire a = Pattern(1000, 1), b = Pattern(1000, 2);
    const Wire head = LinkFrame(0x17, Sized(220).U32(52, 2000));
    const Wire end = LinkFrame(0x20002, {});
    const Wire broken[] = {
        Piece(1, a) + end,
        head + Piece(1, a) + end,
        head + Piece(1, a) + Piece(3, b) + end,
        head + Piece(2, a) + Piece(0, a) + Piece(1, b) + end,
        head + Piece(1, a) + Piece(2, b + Wire(1)) + end,
        head + Piece(1, a).U32(12, 999) + Piece(2, b) + end,
    };
    sim::Connection& link = Arm();
    for (const Wire& frames : broken) {
        EXPECT_TRUE(Push(link, frames).empty()) << "case " << &frames - broken;
    }
    const auto got = Push(link, head + Piece(1, b) + head + Piece(1, a) + Piece(2, b) + end + end);
    ASSERT_EQ(got.size(), 1u);
    const auto snap = got[0].As<ZAFO_DVR_SNAP_RESULT>();
    EXPECT_EQ(got[0].bytes.size(), sizeof snap + 2000);
    EXPECT_EQ(got[0].Picture(snap.pPicture1, 2000), a + b);
}

TEST_F(AlarmTypes, ACaptureWithoutItsPicturesIsTheRecordAlone) {
    sim::Connection& link = Arm();
    for (const Wire& body :
         {Sized(220).U32(44, 9), Sized(220).U32(52, 0xA00000), Sized(220).U8(4, 2).U32(44, 9000) + Wire(1)}) {
        const Alarm alarm = Push(link, LinkFrame(0x17, body)).at(0);
        EXPECT_EQ(alarm.bytes.size(), sizeof(ZAFO_DVR_SNAP_RESULT));
        EXPECT_EQ(alarm.As<ZAFO_DVR_SNAP_RESULT>().pPicture1, nullptr);
    }
}

TEST(SnapResult, ACopyKeepsTheCallersBuffers) {
    const Wire reply = Sized(220).U32(44, 2).U8(58, 7).U8(59, 8) + Wire(5);
    ZAFO_DVR_SNAP_RESULT source{}, target{};
    ASSERT_TRUE(ConvertSnapResult2800(reply, source, SnapLengths::MustFit));
    EXPECT_EQ(source.pPicture1, &reply[220]);
    target.pPicture1 = kByte.data();
    CopySnapResult2800(target, source);
    EXPECT_EQ(target.pPicture1, kByte.data());
    EXPECT_EQ(target.byField58, 7);
    EXPECT_EQ(target.byField59, 0);
}

}  // namespace
}  // namespace quorvex::test
