#include "base/codec/StreamConvert.h"
#include "base/protocol/rtsp/TransUnitMgr.h"
#include "companions/Cordane/Control.h"
#include "companions/Lumora/Control.h"
#include "companions/Morvik/Control.h"
#include "module/player/SoftDecodePlayer.h"
#include "support/LibraryTest.h"
#include "support/StandIn.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

class CompanionLog : public LibraryTest {
protected:
    void SetUp() override { ASSERT_OK(ZAFO_DVR_SetLogToFile(3, folder.Path().c_str(), ZAFO_FALSE)); }

    void ExpectLogged(const Texts& lines) {
        ZAFO_DVR_SetLogToFile(0, nullptr, ZAFO_FALSE);
        const std::string log = folder.ReadText(folder.Files().at(0));
        for (const std::string& line : lines) {
            EXPECT_NE(log.find(line), std::string::npos) << line << " is not in\n" << log;
        }
    }

    TempFolder folder;
};

TEST_F(CompanionLog, TellsOfRefusalsAndHolds) {
    StandIn<sim::Lumora> lumora;
    lumora.Answer("Vistel_OpenFile", 0);
    lumora.Answer("Vistel_GetLastError", 4);
    CreateSoftDecodePlayer()->OpenFile("100%s.mp4");

    StandIn<sim::Morvik> morvik;
    const auto first = CStreamConvert::Create();
    CStreamConvert::Create();
    ExpectLogged({"[0]Vistel_OpenFile[100%s.mp4] failed[4]",
                  "CStreamConvert::LoadConvertLib Load Succ, m_iInitCount = 1",
                  "CStreamConvert::LoadConvertLib Lib Already Load, m_iInitCount = 2",
                  "CStreamConvert::UnloadConvertLib, m_iInitCount = 1"});
}

TEST_F(CompanionLog, TakesTheTransportLibrarysLinesAsPlainText) {
    StandIn<sim::Cordane> cordane;
    ASSERT_OK(CTransUnitMgr::LoadTransUnitLib());
    cordane->WriteLog(2, "lost 5%s of %n packets");
    ExpectLogged({"lost 5%s of %n packets"});
}

}  // namespace
}  // namespace quorvex::test
