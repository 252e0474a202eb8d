#include "base/codec/QosOperate.h"
#include "companions/Pellow/Control.h"
#include "support/LibraryTest.h"
#include "support/StandIn.h"

namespace quorvex::test {
namespace {

CQosOperate::PacketCallback Into(Recorder<Wire>& recorder) {
    return [&](Bytes data) { recorder.Add(Wire(data.data(), data.size())); };
}

class Qos : public LibraryTest {
protected:
    StandIn<sim::Pellow> pellow;
    Recorder<Wire> feedback, rawData;
};

TEST_F(Qos, ClientsShareOneInitialisationAndGetTheirOwnPackets) {
    auto other = CQosOperate::Create({});
    auto client = CQosOperate::Create(Into(feedback));
    EXPECT_OK(client->SetQosMode(1));
    EXPECT_OK(client->SetCbForRawData(Into(rawData)));
    EXPECT_OK(client->AddPacket(Wire(8) + Hex("0102")));
    EXPECT_EQ(rawData.Next(), Wire(Hex("0102")));

    pellow->SendFeedback(0, Wire(9));
    pellow->SendFeedback(1, Wire(7));
    pellow->SendFeedback(1, Wire(8) + Hex("03"));
    EXPECT_EQ(feedback.All(), std::vector<Wire>{Hex("03")});

    other = nullptr;
    client = nullptr;
    EXPECT_EQ(pellow.TakeCalls(),
              (Texts{"oryn_qos_lib_init()", "oryn_qos_client_create(set, 8, 10, 0)",
                     "oryn_qos_client_create(set, 8, 10, 0)", "oryn_qos_client_set_mode(1, 1)",
                     "oryn_qos_client_set_cb_for_raw_data(1, set)", "oryn_qos_client_add_pacekt(1, [10])",
                     "oryn_qos_client_destroy(0)", "oryn_qos_client_destroy(1)", "oryn_qos_lib_fini()"}));
}

TEST_F(Qos, ResultsBecomeErrorsBelow700) {
    pellow.Answer("oryn_qos_lib_init", -5, 1);
    EXPECT_FAILS(CQosOperate::Create({}), 695);
    pellow.Answer("oryn_qos_client_create", -1, 1);
    EXPECT_FAILS(CQosOperate::Create({}), 699);
    EXPECT_EQ(pellow.TakeCalls(), (Texts{"oryn_qos_lib_init()", "oryn_qos_lib_init()",
                                         "oryn_qos_client_create(set, 8, 10, 0)", "oryn_qos_lib_fini()"}));

    const auto client = CQosOperate::Create({});
    pellow.Answer("oryn_qos_client_set_mode", -3);
    EXPECT_FAILS(client->SetQosMode(1), 697);
    EXPECT_FAILS(client->AddPacket(Wire(2)), 698);
    pellow.Answer("oryn_qos_get_qos_info", -4);
    EXPECT_FAILS(client->GetQosInfo(this), 696);
    EXPECT_EQ(client->GetErrorString(0), "no error");
    pellow.Answer("oryn_qos_lib_get_version", 3);
    EXPECT_EQ(client->GetVersion(), 3u);
}

TEST_F(Qos, AClientMayEndInsideItsOwnCallback) {
    std::shared_ptr<CQosOperate> client = CQosOperate::Create([&](Bytes) {
        client = nullptr;
        EXPECT_EQ(pellow.Count("oryn_qos_lib_fini"), 0u);
    });
    pellow->SendFeedback(0, Wire(8));
    pellow.WaitForCalls("oryn_qos_lib_fini");
}

using QosLibrary = LibraryTest;

TEST_F(QosLibrary, AbsentOrWithoutItsFunctions) {
    EXPECT_FAILS(CQosOperate::Create({}), ZAFO_ERR_LOAD_TRANSFORM);
    const AnyStandIn wrongLibrary("Morvik", ZAFO_LIBRARY_QOS);
    EXPECT_FAILS(CQosOperate::Create({}), ZAFO_ERR_LOAD_TRANSFORM);
}

}  // namespace
}  // namespace quorvex::test
