#include <quorvex/resolve.h>

#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

Wire Http(const std::string& body) {
    return Text("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

Wire Binary(uint8_t status, const Wire& data) {
    return Wire(17).LittleU32(0, 17 + data.size()).U8(12, status) + data;
}

class ResolveServer : public LibraryTest {
protected:
    // Gives each connection the next answer. An empty one hangs up without a word.
    void Serve(sim::Connection& link) {
        requests.Add(link.ReadSome());
        link.Send(answers.Next());
    }

    ZAFO_BOOL Locate(std::string_view name, std::string_view serial = {}) {
        return ZAFO_DVR_GetDVRIPByResolveSvr_EX(at.address.c_str(), at.port, name.data(),
                                                static_cast<uint16_t>(name.size()), serial.data(),
                                                static_cast<uint16_t>(serial.size()), address, &port);
    }

    ZAFO_BOOL Name(const char* device) {
        return ZAFO_DVR_GetDVRNAMEByResolveSvr(server.Address(), server.Port(), device, deviceName);
    }

    void AnswerOverHttp(const std::string& body) {
        answers.Add({});
        answers.Add(Http(body));
    }

    Recorder<Wire> requests;
    Recorder<Wire> answers;
    sim::Server server{[this](sim::Connection& link) { Serve(link); }};
    sim::Endpoint at{server.Address(), server.Port()};
    char address[16] = "untouched";
    uint32_t port = 1;
    char deviceName[34] = "123456789012345678901234567890123";
};

TEST_F(ResolveServer, LocatesADeviceInTheBinaryProtocol) {
    answers.Add(Binary(1, Hex("0a010203 401f")));
    EXPECT_OK(Locate("lobby", "SN1"));
    EXPECT_EQ(requests.Next(),
              Hex("21000000 00000000 00000000 01 05000000 6c6f626279 03000000 534e31 00000000"));
    EXPECT_STREQ(address, "10.1.2.3");
    EXPECT_EQ(port, 8000u);

    answers.Add(Binary(1, Hex("ffffffff ffff")));
    EXPECT_OK(ZAFO_DVR_GetDVRIPByResolveSvr(server.Address(), server.Port(), nullptr, 0, "SN1", 3, address));
    EXPECT_STREQ(address, "255.255.255.255");
}

TEST_F(ResolveServer, AnUnusableBinaryAnswerIsFinal) {
    for (const Wire& answer :
         {Binary(2, Hex("0a010203 401f")), Binary(1, Hex("0a010203 40")), Wire().LittleU32(0, 4)}) {
        answers.Add(answer);
        EXPECT_FAILS(Locate("lobby"), 9);
    }
    EXPECT_EQ(requests.Count(), 3u);
    EXPECT_STREQ(address, "untouched");
}

TEST_F(ResolveServer, FallsBackToHttpWithEscapedTextsOfTheGivenLength) {
    AnswerOverHttp("<ret>0</ret><ip>10.1.2.3</ip><commport>65535</commport>");
    EXPECT_OK(Locate(std::string_view("<a&\"b>tail").substr(0, 6)));
    EXPECT_EQ(
        requests.All().at(1).TextAt(0),
        "POST /deviceService/queryDeviceInfoByNickName.do HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: text/xml; charset=utf-8\r\nContent-Length: 104\r\n\r\n"
        R"(<?xml version="1.0" encoding="UTF-8"?><request nickname="&lt;a&amp;&quot;b&gt;" version="1.0"></request>)");
    EXPECT_STREQ(address, "10.1.2.3");
    EXPECT_EQ(port, 65535u);

    AnswerOverHttp("<ret>1</ret>");
    EXPECT_FAILS(Locate("lobby", "SN1"), 96);
    EXPECT_EQ(requests.All().at(3).TextAt(0),
              "POST /deviceService/queryDeviceInfoBySerial.do HTTP/1.1\r\nHost: 127.0.0.1\r\n"
              "Content-Type: text/xml; charset=utf-8\r\nContent-Length: 85\r\n\r\n"
              R"(<?xml version="1.0" encoding="UTF-8"?><request serial ="SN1" version="1.0"></request>)");
}

TEST_F(ResolveServer, AMalformedHttpReplyLeavesTheOutputsAlone) {
    for (const char* body : {
             "<ip>10.1.2.3</ip><commport>80</commport>",
             "<ret>",
             "<ret>0<ip>10.1.2.3</ip>",
             "<ret>0</ip>10.1.2.3<ip><commport>80</commport>",
             "<ret>0<ip>1234567890123456</ip><commport>80</commport>",
             "<ret>0<ip>10.1.2.3</ip><commport>65536</commport>",
             "<ret>0<ip>10.1.2.3</ip><commport>-1</commport>",
             "<ret>0<ip>10.1.2.3</ip><commport>80x</commport>",
         }) {
        AnswerOverHttp(body);
        EXPECT_FAILS(Locate("lobby"), 97) << body;
    }
    EXPECT_STREQ(address, "untouched");
    EXPECT_EQ(port, 1u);
}

TEST_F(ResolveServer, TheBinaryOnlyPortHasNoFallback) {
    server.Stop();
    EXPECT_FAILS(Locate("lobby"), 7);
    at.port = 7071;
    EXPECT_FAILS(Locate("lobby"), 9);
}

TEST_F(ResolveServer, TheHttpPortGetsNoBinaryQuery) {
    at = {"127.0.0.80", 80};
    std::optional<sim::Server> web;
    try {
        web.emplace([this](sim::Connection& link) { Serve(link); }, at);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    answers.Add(Http("<ret>1</ret>"));
    EXPECT_FAILS(Locate("lobby"), 96);
    EXPECT_EQ(requests.Next().TextAt(0, 4), "POST");
}

TEST_F(ResolveServer, NamesADeviceInAtMost32Bytes) {
    answers.Add(Binary(3, Wire(40, 'n')));
    EXPECT_OK(Name("192.168.1.70"));
    EXPECT_EQ(requests.Next(), Hex("15000000 00000000 00000000 02 04000000 c0a80146"));
    EXPECT_EQ(deviceName, std::string(32, 'n') + "3");

    answers.Add(Binary(3, Wire(32).Text(0, "lobby")));
    EXPECT_OK(Name("192.168.1.256"));
    EXPECT_EQ(requests.Next().U32At(17), 0u);
    EXPECT_STREQ(deviceName, "lobby");

    for (const Wire& answer : {Binary(1, Wire(32)), Binary(3, Wire(31))}) {
        answers.Add(answer);
        EXPECT_FAILS(Name("192.168.1.70"), 29);
    }
}

TEST_F(ResolveServer, RefusesBadArgumentsBeforeConnecting) {
    EXPECT_FAILS(Locate({}), 17);
    EXPECT_FAILS(Locate(std::string(33, 'n')), 17);
    EXPECT_FAILS(Locate({}, std::string(49, 's')), 17);
    EXPECT_FAILS(ZAFO_DVR_GetDVRIPByResolveSvr(nullptr, at.port, "n", 1, nullptr, 0, address), 17);
    for (const std::string& text : {std::string("0.0.0.0"), std::string(129, '1')}) {
        at.address = text;
        EXPECT_FAILS(Locate("lobby"), 17);
        EXPECT_FAILS(Name(text.c_str()), 17);
    }
    EXPECT_EQ(requests.Count(), 0u);
}

}  // namespace
}  // namespace quorvex::test
