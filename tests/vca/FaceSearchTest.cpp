#include <quorvex/face.h>

#include "support/DeviceTest.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

struct Found {
    uint32_t total;
    Wire bytes;
    Wire picture;  // as the record's pointer gives it
};

template <typename Result>
void ZAFO_CALL Collect(int32_t, uint32_t, uint32_t total, const void* data, uint32_t length, void* user) {
    const auto& result = *static_cast<const Result*>(data);
    Recorder<Found>::From(user).Add(
        {total, Wire(data, length), Wire(result.pPicture, result.dwPictureLength)});
}

class FaceSearch : public DeviceTest {
protected:
    int32_t Inquire() {
        const ZAFO_VCA_FACE_INQUIRE_COND cond{.dwField0 = 9};
        device.Hold(0x115018);
        return Valid(
            ZAFO_DVR_InquireFaceDBRecord(user, &cond, Collect<ZAFO_VCA_FACE_INQUIRE_RESULT>, &found));
    }

    static uint32_t Progress(int32_t search) {
        uint32_t progress = 0;
        EXPECT_OK(ZAFO_DVR_GetSearchSnapDBProgress(search, &progress));
        return progress;
    }

    // The search sent this request, and turns a result of this size into its record and picture.
    Found Exchange(uint32_t command, const Wire& request, Wire result, size_t lengthAt) {
        EXPECT_EQ(device.LastRequest(command).body, request);
        device.WaitForLink(command).SendPacket(Words({20}) + result.U32(0, result.size()).U32(lengthAt, 2) +
                                               Hex("0102"));
        const Found one = found.Next();
        EXPECT_EQ(one.picture, Hex("0102"));
        EXPECT_EQ(one.bytes.Slice(one.bytes.LittleU32At(0)), one.picture);
        return one;
    }

    Recorder<Found> found;
};

TEST_F(FaceSearch, PassesOverBrokenMessagesAndStaysFinished) {
    const int32_t search = Inquire();
    auto& link = device.WaitForLink(0x115018);
    const Wire result = Wire(304).Words(0, {304, 7}).U32(220, 2) + Hex("0102");
    for (const Wire& message : {Words({160, 25}), Words({2, 40}), Words({160}), Words({2}), Words({77}),
                                Words({20}) + result.Slice(0, 303), Words({20}) + result.Slice(0, 305),
                                Words({20}) + Wire(result).U32(0, 300), Words({20}) + result}) {
        link.SendPacket(message);
    }
    const Found one = found.Next();
    EXPECT_EQ(one.total, 25U);
    EXPECT_EQ(one.bytes.LittleU32At(4), 7U);
    EXPECT_EQ(one.picture, Hex("0102"));
    EXPECT_EQ(Progress(search), 40U);

    link.SendPacket(Words({1}));
    link.FinishSending();
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_EQ(Progress(search), 100U);
    EXPECT_EQ(found.Count(), 1U);
    EXPECT_OK(ZAFO_DVR_StopSearchDB(search));
    EXPECT_FALSE(ZAFO_DVR_StopSearchDB(search));
}

TEST_F(FaceSearch, FailsWhenTheLinkIsLostOrSilent) {
    const int32_t lost = Inquire();
    device.WaitForLink(0x115018).HangUp();
    EXPECT_TRUE(Eventually([&] { return Progress(lost) == 400; }));

    SpeedUp(500);
    const int32_t silent = Inquire();
    EXPECT_TRUE(device.WaitForLink(0x115018).WaitForClose());
    EXPECT_EQ(Progress(silent), 400U);
}

TEST_F(FaceSearch, EachKindHasItsRequestAndResult) {
    Inquire();
    Exchange(0x115018, Wire(204).U32(0, 9), Wire(304), 220);

    const ZAFO_VCA_FACE_SEARCH_COND face{.struSubject = {.uBy = {.struModel = {.struRect8 = {.fX = 0.5F}}}},
                                         .wField248 = 3};
    device.Hold(0x11501B);
    Valid(ZAFO_DVR_SearchFaceDB(user, &face, Collect<ZAFO_VCA_FACE_SEARCH_RESULT>, &found));
    const Found match = Exchange(0x11501B, Wire(328).U16(136, 500).U16(248, 3), Wire(308).U16(216, 500), 224);
    EXPECT_EQ(match.bytes.Slice(216, 4), Hex("0000003f"));  // 0.5

    ZAFO_VCA_SNAP_RECORD snap{};
    snap.dwField0[12] = 3;
    snap.byField52[87] = 4;
    device.Hold(0x115022);
    Valid(ZAFO_DVR_InquireSnapDBRecord(user, 9, &snap, Collect<ZAFO_VCA_SNAP_INQUIRE_RESULT>, &found));
    Exchange(0x115022, Words({9}) + Wire(152).U32(48, 3).U8(139, 4), Wire(212), 128);

    const ZAFO_VCA_SNAP_SEARCH_COND words{.struSubject = {.dwMode = 1, .uBy = {.dwWord = {2, 3, 4}}}};
    device.Hold(0x115024);
    Valid(ZAFO_DVR_SearchSnapDB(user, &words, Collect<ZAFO_VCA_SNAP_SEARCH_RESULT>, &found));
    Exchange(0x115024, Wire(348).Words(144, {1, 2, 3, 4}), Wire(220), 132);

    EXPECT_NO_HANDLE(ZAFO_DVR_SearchSnapDB(user + 1, nullptr, nullptr, nullptr), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
