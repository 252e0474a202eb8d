#include "companions/Sonvale/Control.h"
#include "module/sonvale/IntercomInterface.h"
#include "support/Hex.h"
#include "support/LibraryTest.h"
#include "support/StandIn.h"

namespace quorvex::test {
namespace {

class Intercom : public LibraryTest {
protected:
    IntercomPorts NewPorts() {
        IntercomPorts ports;
        EXPECT_OK(intercom->CreateHandles(ports, intercom->GetSoundCardInfo().value().firstUsableCard));
        return ports;
    }

    // Labels the audio with its source, so one recorder shows the order across several callbacks,
    // as in "frame 03".
    IntercomInterface::Callback Hear(const std::string& source) {
        return [this, source](Bytes audio) { heard.Add(source + " " + ToHex(audio)); };
    }

    StandIn<sim::Sonvale> sonvale;
    Recorder<std::string> heard;
    std::unique_ptr<IntercomInterface> intercom = CreateIntercomInterface();
};

TEST_F(Intercom, CarriesAudioBothWays) {
    IntercomPorts ports = NewPorts();
    EXPECT_OK(intercom->RegisterOutputDataCallBack(ports.capture, IntercomCode::G711Mu, Hear("frame")));
    EXPECT_OK(intercom->RegisterCaptureDataCallBack(ports.capture, Hear("microphone")));
    EXPECT_OK(intercom->RegisterDecodeDataCallBack(ports.play, Hear("decoded")));
    EXPECT_OK(intercom->OpenStream(ports.play, IntercomCode::G726));
    EXPECT_OK(intercom->Start(ports));

    EXPECT_TRUE(sonvale->Speak(ports.capture, Hex("0102"), Hex("03")));
    EXPECT_TRUE(sonvale->ReportDecoded(ports.play, Hex("dead"), 1));
    EXPECT_OK(intercom->InputStreamData(ports.play, Hex("0405")));
    // The earlier report of dead doesn't reach the callback, or it would stand third here. The
    // decoded entry comes from the input 0405.
    EXPECT_EQ(heard.WaitForCount(3), Texts({"microphone 0102", "frame 03", "decoded 00040005"}));

    EXPECT_OK(intercom->SetVolume(ports.play, 65535));
    EXPECT_OK(intercom->Stop(ports));
    // Stop releases the handles and sets both ports to -1, so the later reset adds no calls to the
    // list below.
    EXPECT_EQ(std::pair(ports.capture, ports.play), std::pair(-1, -1));
    intercom.reset();
    EXPECT_EQ(
        sonvale.TakeCalls(),
        Texts({"SONVALE_GetSoundCardNum()", "SONVALE_GetOneSoundCardInfo(1)",
               "SONVALE_CreateCaptureHandle(1)", "SONVALE_CreatePlayHandle(1)",
               "SONVALE_RegisterOutputDataCallBack(0, 2, set)", "SONVALE_RegisterCaptureDataCallBack(0, set)",
               "SONVALE_RegisterDecodeDataCallBack(100, set)", "SONVALE_OpenStream(100, 4)",
               "SONVALE_StartCapture(0)", "SONVALE_StartPlay(100)", "SONVALE_InputStreamData(100, [2])",
               "SONVALE_SetVolume(100, 65535)", "SONVALE_StopCapture(0)", "SONVALE_ReleaseCaptureHandle(0)",
               "SONVALE_StopPlay(100)", "SONVALE_ReleasePlayHandle(100)"}));
}

TEST_F(Intercom, TakesTheFirstUsableSoundCard) {
    sonvale.Output("SONVALE_GetSoundCardNum", {3});
    // The query of card 1 is answered with -1 once, so the search moves on and the play handle is
    // made on card 2.
    sonvale.Answer("SONVALE_GetOneSoundCardInfo", -1, 1);
    NewPorts();
    EXPECT_EQ(sonvale.LastCall("SONVALE_CreatePlayHandle").text, "SONVALE_CreatePlayHandle(2)");

    sonvale.Answer("SONVALE_GetSoundCardNum", 0, 1);
    EXPECT_FAILS(intercom->GetSoundCardInfo(), ZAFO_ERR_INTERCOM_NO_DEVICE);
    sonvale.Answer("SONVALE_GetOneSoundCardInfo", 0);
    EXPECT_FAILS(intercom->GetSoundCardInfo(), ZAFO_ERR_INTERCOM_NO_DEVICE);
}

TEST_F(Intercom, MapsTheLibrarysErrors) {
    const IntercomPorts ports = NewPorts();
    sonvale.Answer("SONVALE_OpenStream", 0);
    // Codes 3 and 13 come out as 600 plus the code, while 99 and -1 have results outside that sum.
    const std::pair<int32_t, uint32_t> cases[] = {{3, 603}, {13, 613}, {99, 619}, {-1, 17}};
    for (const auto& [code, error] : cases) {
        sonvale.Answer("SONVALE_GetLastError", code);
        EXPECT_FAILS(intercom->OpenStream(ports.play, IntercomCode::G722), error);
    }
}

TEST_F(Intercom, PassesNoBadArgumentOn) {
    EXPECT_FAILS(intercom->SetVolume(-1, 0), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(intercom->Start({.capture = 0}), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(intercom->RegisterCaptureDataCallBack(0, nullptr), ZAFO_ERR_PARAMETER);
    // The empty list shows that the arguments were refused before any call into the library.
    EXPECT_EQ(sonvale.TakeCalls(), Texts());
}

TEST_F(Intercom, StopsEachPairAsFarAsItStarted) {
    IntercomPorts whole = NewPorts();
    IntercomPorts half = NewPorts();
    EXPECT_OK(intercom->Start(whole));
    sonvale.Answer("SONVALE_StartPlay", 0);
    EXPECT_FAILS(intercom->Start(half), ZAFO_ERR_INTERCOM_PARAMETER);
    // Start doesn't undo its first half: capture 1 keeps running after play failed, until Stop.
    EXPECT_TRUE(intercom->IsCapturing(half.capture));
    sonvale.TakeCalls();

    EXPECT_OK(intercom->Stop(half));
    // Play never started for this pair, so its play handle gets no call here.
    EXPECT_EQ(sonvale.TakeCalls(), Texts({"SONVALE_StopCapture(1)", "SONVALE_ReleaseCaptureHandle(1)"}));

    sonvale.Answer("SONVALE_StopCapture", 0);
    EXPECT_FAILS(intercom->Stop(whole), ZAFO_ERR_INTERCOM_PARAMETER);
    // A failed step doesn't cut Stop short. The error is fetched at once, the remaining steps
    // still run, and Stop then returns that error.
    EXPECT_EQ(sonvale.TakeCalls(),
              Texts({"SONVALE_StopCapture(0)", "SONVALE_GetLastError(0)", "SONVALE_ReleaseCaptureHandle(0)",
                     "SONVALE_StopPlay(100)", "SONVALE_ReleasePlayHandle(100)"}));
}

TEST_F(Intercom, ReleasesEveryHandleWhenItGoes) {
    EXPECT_OK(intercom->Start(NewPorts()));
    NewPorts();
    IntercomPorts captureOnly;
    sonvale.Answer("SONVALE_CreatePlayHandle", 0);
    EXPECT_FAILS(intercom->CreateHandles(captureOnly, {}), ZAFO_ERR_INTERCOM_PARAMETER);
    // Two whole pairs make four handles, and the fifth is the capture handle created before its
    // play handle failed.
    EXPECT_EQ(sonvale->OpenHandles(), 5);

    intercom.reset();
    EXPECT_EQ(sonvale->OpenHandles(), 0);
    // Only the first pair was started, so only one capture needs stopping.
    EXPECT_EQ(sonvale.Count("SONVALE_StopCapture"), 1u);
}

TEST_F(Intercom, ACallbackMayDestroyIt) {
    const IntercomPorts ports = NewPorts();
    // Forty characters exceed the usual small-string buffer, so the text lives on the heap.
    // Reading it after the reset shows that the running callback outlives the interface that held
    // it.
    EXPECT_OK(
        intercom->RegisterCaptureDataCallBack(ports.capture, [this, text = std::string(40, 'x')](Bytes) {
            intercom.reset();
            heard.Add(text);
        }));
    EXPECT_OK(intercom->RegisterOutputDataCallBack(ports.capture, IntercomCode::G722, Hear("frame")));
    EXPECT_OK(intercom->Start(ports));
    EXPECT_TRUE(sonvale->Speak(ports.capture, Hex("0102"), Hex("03")));
    // The frame 03 is missing because its callback went with the interface.
    EXPECT_EQ(heard.All(), Texts({std::string(40, 'x')}));
    EXPECT_EQ(sonvale->OpenHandles(), 0);
}

TEST_F(Intercom, TheLastUserUnloadsTheLibrary) {
    auto second = CreateIntercomInterface();
    intercom.reset();
    // The library is shared, and the second interface keeps it loaded after the first has gone.
    EXPECT_TRUE(CompanionLibrary<SonvaleApi>::IfLoaded());
    second.reset();
    EXPECT_FALSE(CompanionLibrary<SonvaleApi>::IfLoaded());
}

TEST_F(Intercom, ReportsAMissingLibraryOrFunction) {
    // Unloads the library, so that the next creation has to load it from the new path.
    intercom.reset();
    SetCompanionPath(Companion::Intercom, "no/such.dll");
    EXPECT_FAILS(CreateIntercomInterface(), ZAFO_ERR_LOAD_INTERCOM);

    // This library loads but lacks the intercom functions, so creation succeeds and the error
    // moves to the single calls.
    const AnyStandIn wrongLibrary("Pellow", sim::Sonvale::kLibraryType);
    intercom = CreateIntercomInterface();
    IntercomPorts ports;
    EXPECT_FAILS(intercom->GetSoundCardInfo(), ZAFO_ERR_INTERCOM_UNSUPPORTED);
    EXPECT_FAILS(intercom->CreateHandles(ports, {}), ZAFO_ERR_INTERCOM_UNSUPPORTED);
    EXPECT_FAILS(intercom->SetVolume(0, 1), ZAFO_ERR_INTERCOM_UNSUPPORTED);
}

}  // namespace
}  // namespace quorvex::test
