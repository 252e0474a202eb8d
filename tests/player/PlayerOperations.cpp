#include "player/PlayerOperations.h"

#include <gtest/gtest.h>

#include "base/error/LastError.h"

namespace quorvex::test {
namespace {

uint8_t block[16];
size_t written;
const Picture kPicture{block, {4, 2}, 3};

const PlayerOperation kOperations[] = {
    {[](auto& p) { return p.SetOverlayModeOn(255); }, "Vistel_SetOverlayMode(1, 1, 255)", nullptr},
    {[](auto& p) { return p.SetOverlayModeOff(); }, "Vistel_SetOverlayMode(1, 0, 0)", nullptr},
    {[](auto& p) { return p.OpenFile("a.mp4"); }, "Vistel_OpenFile(1, a.mp4)", "HW_OpenFile(101, a.mp4)"},
    {[](auto& p) { return p.CloseFile(); }, "Vistel_CloseFile(1)", "HW_CloseFile(101)"},
    {[](auto& p) { return p.SetStreamOpenMode(7); }, "Vistel_SetStreamOpenMode(1, 7)",
     "HW_SetStreamOpenMode(101, 7)"},
    {[](auto& p) { return p.OpenStream(block); }, "Vistel_OpenStream(1, [16], 2097152)",
     "HW_OpenStream(101, [16])"},
    {[](auto& p) { return p.CloseStream(); }, "Vistel_CloseStream(1)", "HW_CloseStream(101)"},
    {[](auto& p) { return p.OpenStreamEx(block); }, "Vistel_OpenStreamEx(1, [16], 2097152)",
     "HW_OpenStreamEx(101, [16])"},
    {[](auto& p) { return p.CloseStreamEx(); }, "Vistel_CloseStreamEx(1)", "HW_CloseStreamEx(101)"},
    {[](auto& p) { return p.SetSecretKey(3, block); }, "Vistel_SetSecretKey(1, 3, [16], 128)", nullptr},
    {[](auto& p) { return p.InputAudioData(block); }, "Vistel_InputAudioData(1, [16])",
     "HW_InputAudioData(101, [16])"},
    {[](auto& p) { return p.ReversePlay(); }, "Vistel_ReversePlay(1)", nullptr},
    {[](auto& p) { return p.Stop(); }, "Vistel_Stop(1)", "HW_Stop(101)"},
    {[](auto& p) { return p.Pause(); }, "Vistel_Pause(1, 1)", "HW_Pause(101, 1)"},
    {[](auto& p) { return p.Resume(); }, "Vistel_Pause(1, 0)", "HW_Pause(101, 0)"},
    {[](auto& p) { return p.Fast(); }, "Vistel_Fast(1)", nullptr},
    {[](auto& p) { return p.Slow(); }, "Vistel_Slow(1)", nullptr},
    {[](auto& p) { return p.OneByOne(); }, "Vistel_OneByOne(1)", nullptr},
    {[](auto& p) { return p.OneByOneBack(); }, "Vistel_OneByOneBack(1)", nullptr},
    {[](auto& p) { return p.RefreshPlay(); }, "Vistel_RefreshPlay(1)", nullptr},
    {[](auto& p) { return p.SetPlayPos(0.999f); }, "Vistel_SetPlayPos(1, 0.999)", "HW_SetPlayPos(101, 99)"},
    {[](auto& p) { return p.SetPlayedTimeEx(9); }, "Vistel_SetPlayedTimeEx(1, 9)", nullptr},
    {[](auto& p) { return p.GetSystemTime(block); }, "Vistel_GetSystemTime(1, set)", nullptr},
    {[](auto& p) { return p.SetDisplayBuf(6); }, "Vistel_SetDisplayBuf(1, 6)", nullptr},
    {[](auto& p) { return p.ThrowBFrameNum(2); }, "Vistel_ThrowBFrameNum(1, 2)", nullptr},
    {[](auto& p) { return p.CheckDiscontinuousFrameNum(true); }, "Vistel_CheckDiscontinuousFrameNum(1, 1)",
     nullptr},
    {[](auto& p) { return p.SetDecodeFrameType(4); }, "Vistel_SetDecodeFrameType(1, 4)", nullptr},
    {[](auto& p) { return p.ResetSourceBuffer(); }, "Vistel_ResetSourceBuffer(1)", nullptr},
    {[](auto& p) { return p.ResetBuffer(3); }, "Vistel_ResetBuffer(1, 3)", nullptr},
    {[](auto& p) { return p.PlaySoundShare(); }, "Vistel_PlaySoundShare(1)", nullptr},
    {[](auto& p) { return p.StopSoundShare(); }, "Vistel_StopSoundShare(1)", nullptr},
    {[](auto& p) { return p.SetVolume(0x10005); }, "Vistel_SetVolume(1, 65541)", "HW_SetVolume(101, 5)"},
    {[](auto& p) { return p.SetAudioPreview(0); }, nullptr, "HW_SetAudioPreview(101, 0)"},
    {[](auto& p) { return p.GetYV12Image(block); }, nullptr, "HW_GetYV12Image(101, 16)"},
    {[](auto& p) {
         return p.SetDisplayPara({{1, 2, 3, 4, 5, 6, 7}});
     },
     nullptr, "HW_SetDisplayPara(101, 1, 2, 3, 4, 5, 6, 7)"},
    {[](auto& p) { return p.GetBMP(block, written); }, "Vistel_GetBMP(1, 16)", nullptr},
    {[](auto& p) { return p.GetJPEG(block, written); }, "Vistel_GetJPEG(1, 16)", nullptr},
    {[](auto& p) { return p.ConvertToBmpFile(kPicture, ""); }, "Vistel_ConvertToBmpFile([16], 4, 2, 3, )",
     "HW_ConvertToBmpFile([16], 4, 2, , 0)"},
    {[](auto& p) { return p.ConvertToJpegFile(kPicture, ""); }, "Vistel_ConvertToJpegFile([16], 4, 2, 3, )",
     nullptr},
    {[](auto& p) { return p.SetDecCallBack({}); }, "Vistel_SetDecCallBack(1, null)", nullptr},
    {[](auto& p) { return p.SetDisplayCallBack({}); }, "Vistel_SetDisplayCallBack(1, null)", nullptr},
    {[](auto& p) { return p.SetFileEndCallback({}); }, "Vistel_SetFileEndCallback(1, null)", nullptr},
    {[](auto& p) { return p.RigisterDrawFun({}); }, "Vistel_RigisterDrawFun(1, null)",
     "HW_StopRegisterDrawFun(101)"},
};

}  // namespace

std::span<const PlayerOperation> PlayerOperations() {
    return kOperations;
}

void ExpectOnlyCall(const PlayerOperation& operation, IPlayerInterface& player, AnyStandIn& library,
                    const char* call) {
    SCOPED_TRACE(operation.softCall ? operation.softCall : operation.cardCall);
    library.TakeCalls();
    SetLastError(ZAFO_ERR_WRITE_FILE);
    EXPECT_EQ(operation.run(player), call ? PlayerStatus::Done : PlayerStatus::Unsupported);
    EXPECT_EQ(library.TakeCalls(), call ? Texts{call} : Texts{});
    EXPECT_EQ(LastError(), ZAFO_ERR_WRITE_FILE);
}

}  // namespace quorvex::test
