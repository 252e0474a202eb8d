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

// One row a type, as a table reads.
// clang-format off
const Type kTypes[] = {
    {.link = 0x41, .listen = 65, .command = 0x1150, .record = Sized(100), .clientSize = 220,
     .wireAt = 32, .clientAt = 152, .shown = kShort},
    {.link = 0x42, .listen = 66, .command = 0x1151, .record = Sized(96), .clientSize = 216,
     .wireAt = 28, .clientAt = 148, .shown = kShort},
    {.link = 0x66, .listen = 24, .command = 0x1102, .record = Sized(176),
     .clientSize = sizeof(ZAFO_DVR_ALARM_1102_INFO), .wireAt = 160, .clientAt = 320, .shown = kWord,
     .blank = kListen},
    {.link = 0x67, .listen = 25, .command = 0x1103, .record = Sized(184), .clientSize = 344,
     .wireAt = 40, .clientAt = 160, .shown = kWord, .blank = kListen},
    {.link = 0x68, .listen = 18, .command = 0x4000, .record = Wire(89), .clientSize = 268,
     .wireAt = 84, .clientAt = 232, .shown = kFlags, .checksSize = false, .step = 100},
    {.link = 0x69, .listen = 26, .command = 0x4001, .record = Wire(8580), .clientSize = 12448,
     .wireAt = 8576, .clientAt = 12444, .shown = kField, .checksSize = false},
    {.link = 0x6A, .listen = 27, .command = 0x4002, .record = Wire(10628), .clientSize = 14496,
     .wireAt = 10608, .clientAt = 14476, .shown = Hex("01020000"), .checksSize = false},
    {.link = 0x6C, .listen = 31, .command = 0x2820, .record = Sized(340).U8(8, 3), .clientSize = 340,
     .wireAt = 36, .clientAt = 116, .shown = kFlags, .shortPrefix = true},
    {.link = 0x6E, .listen = 128, .command = 0x1104, .record = Wire(128), .clientSize = 156,
     .wireAt = 124, .clientAt = 152, .shown = kField, .checksSize = false},
    {.link = 0x78, .listen = 50, .command = 0x1110, .record = Sized(176),
     .clientSize = sizeof(ZAFO_DVR_ALARM_1110_INFO), .wireAt = 76, .clientAt = 196, .shown = kWord},
    {.link = 0x79, .listen = 51, .command = 0x1111, .record = Sized(908), .clientSize = 1124,
     .wireAt = 820, .clientAt = 1024, .shown = kWord},
    {.link = 0x7B, .listen = 49, .command = 0x1106, .record = Sized(152),
     .clientSize = sizeof(ZAFO_DVR_ALARM_1106_INFO), .wireAt = 92, .clientAt = 220, .shown = Hex("01020000")},
    {.link = 0x7C, .listen = 48, .command = 0x1107, .record = Sized(564).U32(500, 0x10000000),
     .clientSize = 684, .wireAt = 516, .clientAt = 636, .shown = kWord, .blank = kBoth},
    {.link = 0x7D, .listen = 52, .command = 0x1112, .record = Sized(140),
     .clientSize = sizeof(ZAFO_DVR_FACE_SNAP_RESULT), .wireAt = 68, .clientAt = 204, .shown = kShort},
    {.link = 0x7E, .listen = 59, .command = 0x1115, .record = Sized(376),
     .clientSize = sizeof(ZAFO_DVR_ALARM_1115_INFO), .wireAt = 128, .clientAt = 256, .shown = kWord},
    {.link = 0x7F, .listen = 53, .command = 0x2902, .record = Sized(332),
     .clientSize = sizeof(ZAFO_DVR_FACE_SNAP_MATCH_RESULT), .wireAt = 48, .clientAt = 168, .shown = kShort},
    {.link = 0x80, .listen = 57, .command = 0x1113, .record = Sized(1228),
     .clientSize = sizeof(ZAFO_DVR_ALARM_1113_INFO), .wireAt = 488, .clientAt = 624, .shown = kWord},
    {.link = 0x81, .listen = 58, .command = 0x1114, .record = Sized(1484), .clientSize = 1700,
     .wireAt = 1240, .clientAt = 1444, .shown = kWord},
    {.link = 0x82, .listen = 129, .command = 0x1105, .record = Wire(68), .clientSize = 676,
     .wireAt = 64, .clientAt = 484, .shown = kFlags, .checksSize = false, .step = 132},
    {.link = 0x83, .listen = 32, .command = 0x1120, .record = Sized(80), .clientSize = 80,
     .wireAt = 40, .clientAt = 40, .shown = kField, .blank = kBoth},
    {.link = 0x84, .listen = 33, .command = 0x1121, .record = Sized(80), .clientSize = 80,
     .wireAt = 4, .clientAt = 4, .shown = kWord, .blank = kBoth},
    {.link = 0x85, .listen = 34, .command = 0x1122, .record = Sized(80), .clientSize = 80,
     .wireAt = 36, .clientAt = 36, .shown = Hex("02010300"), .blank = kBoth},
    {.link = 0x86, .listen = 35, .command = 0x1123, .record = Sized(104), .clientSize = 44,
     .wireAt = 4, .clientAt = 4, .shown = kWord, .blank = kBoth},
    {.link = 0x87, .listen = 36, .command = 0x1125, .record = Sized(76), .clientSize = 76,
     .wireAt = 8, .clientAt = 8, .shown = Hex("01020300")},
    {.link = 0x88, .listen = 37, .command = 0x1126, .record = Sized(76), .clientSize = 76,
     .wireAt = 36, .clientAt = 36, .shown = Hex("01000403")},
    {.link = 0x89, .listen = 137, .command = 0x1127, .record = Sized(172), .clientSize = 168,
     .wireAt = 108, .clientAt = 104, .shown = kShort},
    {.link = 0x8A, .listen = 138, .command = 0x1128, .record = Sized(96).U8(4, 4), .clientSize = 96,
     .wireAt = 12, .clientAt = 12, .shown = kWord},
    {.link = 0x8B, .listen = 130, .command = 0x1129, .record = ShortSized(80).U8(4, 1), .clientSize = 80,
     .wireAt = 28, .clientAt = 28, .shown = kWord},
    {.link = 0x8C, .listen = 140, .command = 0x1202, .record = ShortSized(52).U8(2, 1).U8(47, 4),
     .clientSize = 76, .wireAt = 48, .clientAt = 0, .shown = kField, .shortPrefix = true},
    {.link = 0x8E, .listen = 142, .command = 0x1200, .record = ShortSized(36).U8(2, 1).U8(31, 4),
     .clientSize = 252, .wireAt = 32, .clientAt = 216, .shown = kField, .shortPrefix = true},
    {.link = 0x8F, .listen = 143, .command = 0x1201, .record = ShortSized(112).U8(2, 1).U8(107, 4),
     .clientSize = 304, .wireAt = 108, .clientAt = 265, .shown = kField, .shortPrefix = true},
    {.link = 0x90, .listen = 144, .command = 0x4004, .record = Wire(32),
     .clientSize = sizeof(ZAFO_DVR_DEFEND_DEV_ALARM), .wireAt = 24, .clientAt = 24, .shown = kWord,
     .checksSize = false},
    {.link = 0x91, .listen = 145, .command = 0x4005, .record = Wire(284), .clientSize = 376,
     .wireAt = 252, .clientAt = 252, .shown = kField, .checksSize = false},
    {.link = 0x96, .listen = kNone, .command = 0x5000, .record = Wire(28), .clientSize = 28,
     .wireAt = 8, .clientAt = 8, .shown = Hex("02010403"), .checksSize = false},
    {.link = 0x97, .listen = kNone, .command = 0x5001, .record = Sized(104), .clientSize = 104,
     .wireAt = 8, .clientAt = 8, .shown = kWord, .blank = kLink},
    {.link = kNone, .listen = 38, .command = 0x3050, .record = Sized(756),
     .clientSize = sizeof(ZAFO_DVR_ALARM_3050_INFO), .wireAt = 296, .clientAt = 308, .shown = kWord},
    {.link = 0xAB, .listen = 39, .command = 0x3051, .record = Sized(368), .clientSize = 368,
     .wireAt = 324, .clientAt = 324, .shown = Hex("02010403")},
    {.link = 0xAC, .listen = 172, .command = 0x6000, .record = ShortSized(64), .clientSize = 64,
     .wireAt = 32, .clientAt = 32, .shown = kWord},
    {.link = 0xAD, .listen = 41, .command = 0x3057, .record = Sized(380), .clientSize = 388,
     .wireAt = 108, .clientAt = 116, .shown = kField},
    {.link = 0xAE, .listen = 40, .command = 0x4500, .record = Sized(3712), .clientSize = 3712,
     .wireAt = 3584, .clientAt = 3584, .shown = kWord},
    {.link = 0xB4, .listen = 80, .command = 0x4520, .record = ShortSized(112), .clientSize = 112,
     .wireAt = 44, .clientAt = 44, .shown = kWord},
    {.link = kNone, .listen = 30, .command = 0x2810, .record = Wire(52).LittleU32(0, 2), .clientSize = 88,
     .wireAt = 4, .clientAt = 4, .shown = Hex("01000000"), .checksSize = false, .shortPrefix = true,
     .step = 88},
    {.link = kNone, .listen = 54, .command = 0x3052, .record = Sized(896),
     .clientSize = sizeof(ZAFO_DVR_ALARM_3052_INFO), .wireAt = 332, .clientAt = 340, .shown = kWord},
    {.link = kNone, .listen = 55, .command = 0x3053, .record = Sized(508),
     .clientSize = sizeof(ZAFO_DVR_ITS_GATE_FACE_INFO), .wireAt = 132, .clientAt = 132, .shown = kWord},
    {.link = kNone, .listen = 56, .command = 0x3056, .record = Sized(672),
     .clientSize = sizeof(ZAFO_DVR_ALARM_3056_INFO), .wireAt = 260, .clientAt = 268, .shown = kWord},
    {.link = kNone, .listen = 64, .command = 0x5100, .record = Sized(468), .clientSize = 468,
     .wireAt = 132, .clientAt = 132, .shown = kWord},
    {.link = kNone, .listen = 141, .command = 0x2900, .record = Wire(76),
     .clientSize = sizeof(ZAFO_DVR_ALARM_2900_INFO), .wireAt = 68, .clientAt = 100, .shown = kField,
     .checksSize = false, .shortPrefix = true},
};
// clang-format on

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
