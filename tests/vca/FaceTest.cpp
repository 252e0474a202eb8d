// The black list, face detection and the databases.
#include <quorvex/face.h>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

class Face : public DeviceTest {
protected:
    void ExpectSent(uint32_t command, const Wire& body, const std::function<ZAFO_BOOL()>& call) {
        SCOPED_TRACE(command);
        device.Reply(command);
        ASSERT_OK(call());
        EXPECT_EQ(device.LastRequest(command).body, body);
    }

    Wire first = Wire(4, 0xEE);
    Wire second = Wire(4, 0xEE);
};

TEST_F(Face, UploadsPutThePicturesBehindTheRecord) {
    Wire big = Pattern(300000);
    ZAFO_VCA_BLACKLIST_ENTRY entry{
        .dwSize = sizeof entry, .struInfo = {.struPerson = {.wDate = {2001}}}, .dwPictureCount = 2};
    entry.struSlot[0] = {.dwPictureLength = {big.Size32(), 3}, .pPicture = {big.data(), nullptr}};
    entry.struSlot[1] = {.dwPictureLength = {0, 4}, .pPicture = {first.data(), second.data()}};
    const Wire body = Words({1}) +
                      Wire(504).U32(0, 504).U16(64, 2001).Words(180, {2, 300000, 3}).U32(216, 4) + big +
                      Wire(3) + second;
    ExpectSent(0x115006, body, [&] { return ZAFO_DVR_AddBlackList(user, 1, &entry); });
    ExpectSent(0x115007, body, [&] { return ZAFO_DVR_UpdateBlackList(user, 1, &entry); });

    const ZAFO_VCA_BLACKLIST_FAST_ENTRY fast{
        .dwSize = sizeof fast, .dwPictureLength = 4, .pPicture = first.data()};
    ExpectSent(0x115010, Words({1}) + Wire(312).U32(0, 312).U32(180, 4) + first,
               [&] { return ZAFO_DVR_FastAddBlackList(user, 1, &fast); });
    const ZAFO_VCA_FACE_FAST_RECORD face{
        .dwSize = sizeof face, .dwPictureLength = 4, .pPicture = first.data()};
    ExpectSent(0x115017, Words({9}) + Wire(292).U32(0, 292).U32(208, 4) + first,
               [&] { return ZAFO_DVR_FastAddFaceDBRecord(user, 9, &face); });

    // In 32 bits these lengths would add up to a small request.
    entry.struSlot[2] = {.dwPictureLength = {0x80000000, 0x80000000}};
    EXPECT_FAILS(ZAFO_DVR_AddBlackList(user, 1, &entry), ZAFO_ERR_PARAMETER);
}

TEST_F(Face, DownloadFillsOnlyTheBuffersGivenAndOnlyFromASoundReply) {
    ZAFO_VCA_BLACKLIST_PICTURES pictures{};
    pictures.struSlot[0].pPicture[0] = first.data();
    pictures.struSlot[1].pPicture[1] = second.data();
    const Wire reply = Wire(308).Words(0, {308, 2}).Words(28, {2, 1}).U32(60, 3) + Hex("0102 03 040506");
    const std::pair<Wire, uint32_t> kBad[] = {
        {reply.Slice(0, 307), ZAFO_ERR_VERSION_MISMATCH},
        {Wire(reply).U32(0, 304), ZAFO_ERR_VERSION_MISMATCH},
        {reply.Slice(0, 313), ZAFO_ERR_BAD_DATA},
        {Wire(reply).U32(32, 0xFFFFFFFF), ZAFO_ERR_BAD_DATA},
        {Wire(reply).U32(4, 11), ZAFO_ERR_BAD_DATA},
    };
    for (const auto& [bad, error] : kBad) {
        device.Reply(0x115005, bad);
        EXPECT_FAILS(ZAFO_DVR_GetBlackListPicture(user, 5, &pictures), error);
        EXPECT_EQ(first, Wire(4, 0xEE));
        EXPECT_EQ(pictures.dwPictureCount, 0U);
    }

    device.Reply(0x115005, reply);
    ASSERT_OK(ZAFO_DVR_GetBlackListPicture(user, 5, &pictures));
    EXPECT_EQ(device.LastRequest(0x115005).body, Words({5}));
    EXPECT_EQ(first + second, Hex("0102eeee 040506ee"));
    EXPECT_EQ(pictures.struSlot[0].dwPictureLength[1], 1U);
    EXPECT_EQ(pictures.struSlot[1].pPicture[1], second.data());
}

TEST_F(Face, DetectionSendsAnImageAndGetsFaces) {
    const ZAFO_VCA_DETECT_IMAGE_COND cond{
        .dwSize = sizeof cond, .dwPictureLength = 4, .pPicture = first.data()};
    ZAFO_VCA_DETECT_IMAGE_RESULT result{};
    result.struFace[1].pPicture = second.data();
    Wire reply = Wire(1112).U32(0, 1112).Words(28, {2, 1}).U32(68, 2).U16(76, 500) + Hex("01 0203");
    device.Reply(0x115003, reply);
    ASSERT_OK(ZAFO_DVR_DetectImage(user, &cond, &result));
    EXPECT_EQ(device.LastRequest(0x115003).body, Wire(144).U32(0, 144).U32(100, 4) + first);
    EXPECT_EQ(second, Hex("0203eeee"));
    EXPECT_FLOAT_EQ(result.struFace[1].struRect8.fX, 0.5F);

    device.Reply(0x115003, reply.U32(28, 31));
    EXPECT_FAILS(ZAFO_DVR_DetectImage(user, &cond, &result), ZAFO_ERR_BAD_DATA);
}

TEST_F(Face, TheOtherDownloads) {
    uint32_t length = 0;
    device.Reply(0x115009, Words({1}) + Hex("01"));
    ASSERT_OK(ZAFO_DVR_FindBackgroundPic(user, 1, first.data(), &length));
    EXPECT_EQ(length, 1U);
    EXPECT_EQ(first[0], 1);
    EXPECT_FAILS(ZAFO_DVR_FindBackgroundPic(user, 1, nullptr, &length), ZAFO_ERR_PARAMETER);

    const ZAFO_VCA_PICTURE_MODEL model{.dwField4 = 7};
    ZAFO_VCA_MODEL_PICTURES models{.pPicture = {first.data(), second.data()}};
    device.Reply(0x11501C, Wire(28).Words(0, {1, 1}) + Hex("02 03"));
    ASSERT_OK(ZAFO_DVR_GetPictureModel(user, &model, &models));
    EXPECT_EQ(device.LastRequest(0x11501C).body, Wire(36).U32(4, 7));
    EXPECT_EQ(first + second, Hex("02eeeeee 03eeeeee"));

    const ZAFO_VCA_FACE_MATCH_PIC_COND faceCond{.dwSize = 36, .dwField12 = 7};
    ZAFO_VCA_FACE_MATCH_PICTURES faces{.pPicture = {first.data(), second.data()}};
    device.Reply(0x11500D, Wire(32).Words(0, {32, 1, 1}) + Hex("04 05"));
    ASSERT_OK(ZAFO_DVR_GetFaceMatchPic(user, &faceCond, &faces));
    EXPECT_EQ(device.LastRequest(0x11500D).body, Wire(36).U32(0, 36).U32(12, 7));
    EXPECT_EQ(first + second, Hex("04eeeeee 05eeeeee"));

    const ZAFO_VCA_MATCH_PIC_COND matchCond{.dwSize = 80, .dwField12 = 7};
    ZAFO_VCA_MATCH_PICTURE match{.pPicture = first.data()};
    device.Reply(0x115025, Wire(84).U32(0, 84).U32(16, 1) + Hex("06"));
    ASSERT_OK(ZAFO_DVR_FindMatchPicture(user, &matchCond, &match));
    EXPECT_EQ(device.LastRequest(0x115025).body, Wire(80).U32(12, 7));
    EXPECT_EQ(first[0], 6);
}

TEST_F(Face, DatabaseCallsSendTheirRecords) {
    const ZAFO_VCA_DATABASE_INFO database{.dwSize = 128, .sField12 = "staff"};
    const ZAFO_VCA_DATABASE_DELETE_COND drop{.dwSize = 76, .dwField8 = 3};
    ZAFO_VCA_FACE_RECORD record{.dwSize = 288, .struModel = {.dwField4 = 3}, .sField192 = "note"};
    const ZAFO_VCA_FACE_DELETE_COND byMatch{.dwMode = 1, .uBy = {.struMatch = {.wDate = {2001}}}};
    ZAFO_VCA_SNAP_DELETE_COND byId{.uBy = {.dwRecordID = 3}};
    const Wire databaseBody = Wire(128).U32(0, 128).Text(12, "staff");
    const Wire recordBody = Words({9}) + Wire(280).U32(0, 280).U32(120, 3).Text(184, "note");
    ExpectSent(0x115008, Words({1, 5}), [&] { return ZAFO_DVR_DelBlackList(user, 1, 5); });
    ExpectSent(0x11501E, databaseBody, [&] { return ZAFO_DVR_AddDataBase(user, &database); });
    ExpectSent(0x115020, databaseBody, [&] { return ZAFO_DVR_UpdateDataBase(user, &database); });
    ExpectSent(0x115021, Wire(76).U32(0, 76).U32(8, 3), [&] { return ZAFO_DVR_DeleteDataBase(user, &drop); });
    ExpectSent(0x115016, recordBody, [&] { return ZAFO_DVR_AddFaceDBRecord(user, 9, &record); });
    ExpectSent(0x115019, recordBody, [&] { return ZAFO_DVR_UpdateFaceDBRecord(user, 9, &record); });
    ExpectSent(0x11501A, Words({9}) + Wire(164).U32(0, 1).U16(58, 2001),
               [&] { return ZAFO_DVR_DeleteFaceDBRecord(user, 9, &byMatch); });
    const auto deleteSnap = [&] { return ZAFO_DVR_DeleteSnapDBRecord(user, 9, &byId); };
    ExpectSent(0x115023, Wire(200).Words(0, {9, 0, 3}), deleteSnap);
    byId.dwMode = 2;
    ExpectSent(0x115023, Wire(200).Words(0, {9, 2}), deleteSnap);

    record.dwSize = 280;
    EXPECT_FAILS(ZAFO_DVR_AddFaceDBRecord(user, 9, &record), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
