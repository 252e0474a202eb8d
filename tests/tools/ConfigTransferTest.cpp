#include <quorvex/config.h>
#include <quorvex/config/settings6000.h>
#include <quorvex/tools.h>

#include "support/DeviceTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

using ConfigTransferTest = DeviceTest;

constexpr uint32_t kGetConfigFile = 0x20A00;
constexpr uint32_t kSetConfigFile = 0x20A01;

TEST_F(ConfigTransferTest, AConfigurationComesIntoTheCallersBuffer) {
    const Wire content = Pattern(300);
    device.Reply(kGetConfigFile, content);
    Wire buffer(400, 0xee);
    uint32_t length = 0;
    EXPECT_OK(ZAFO_DVR_GetConfigFile_V30(user, buffer.data(), buffer.Size32(), &length));
    EXPECT_EQ(length, 300u);
    EXPECT_EQ(buffer, content + Wire(100, 0xee));

    Wire other(300);
    EXPECT_OK(ZAFO_DVR_GetConfigFile_EX(user, other.data(), other.Size32()));
    EXPECT_EQ(other, content);
    EXPECT_FAILS(ZAFO_DVR_GetConfigFile_EX(user, other.data(), 299), ZAFO_ERR_BUFFER_TOO_SMALL);
    EXPECT_FAILS(ZAFO_DVR_GetConfigFile_V30(user, other.data(), 299, &length), ZAFO_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(device.Count(kGetConfigFile), 4u);
    EXPECT_EQ(device.LastRequest(kGetConfigFile).body, Wire());

    EXPECT_FAILS(ZAFO_DVR_GetConfigFile_EX(user, nullptr, 300), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_GetConfigFile_V30(user, buffer.data(), 400, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_GetConfigFile_V30(user, nullptr, 400, &length), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_GetConfigFile(user, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_SetConfigFile(user, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_SetConfigFile_EX(user, content.data(), 0), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_SetConfigFile_EX(user, nullptr, 300), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(kGetConfigFile), 4u);
    EXPECT_EQ(device.Count(kSetConfigFile), 0u);
}

// Ten times the longest reply of other commands.
TEST_F(ConfigTransferTest, AConfigurationMayBeLarge) {
    ASSERT_OK(ZAFO_DVR_SetRecvTimeOut(60000));
    const size_t large = (3 << 20) + 1;
    device.Reply(kGetConfigFile, Pattern(large));
    uint32_t length = 0;
    EXPECT_OK(ZAFO_DVR_GetConfigFile_V30(user, nullptr, 0, &length));
    EXPECT_EQ(length, large);
    device.On(kGetConfigFile, sim::SendRaw(Words({(30 << 20) + 17, 0, 1, 0})));
    EXPECT_FAILS(ZAFO_DVR_GetConfigFile_V30(user, nullptr, 0, &length), ZAFO_ERR_OUT_OF_RESOURCES);
}

TEST_F(ConfigTransferTest, AFileThatCannotBeMadeFailsAfterTheDeviceAnswered) {
    const TempFolder folder;
    device.Reply(kGetConfigFile, Pattern(10));
    EXPECT_FAILS(ZAFO_DVR_GetConfigFile(user, folder.Path("no/such/folder/config").c_str()),
                 ZAFO_ERR_CREATE_FILE);
    EXPECT_EQ(device.Count(kGetConfigFile), 1u);
    device.Reply(kGetConfigFile, 13, Wire());
    EXPECT_FAILS(ZAFO_DVR_GetConfigFile(user, folder.Path("config").c_str()), ZAFO_ERR_UNSUPPORTED);
    EXPECT_FALSE(folder.Has("config"));
}

TEST_F(ConfigTransferTest, ABufferIsStoredBehindItsLength) {
    const Wire content = Pattern(70);
    Recorder<Wire> received;
    device.On(kSetConfigFile, [&](const sim::Request& request, sim::Connection& link) {
        link.Reply();
        received.Add(request.body + link.Read(content.size()));
        link.Reply();
    });
    EXPECT_OK(ZAFO_DVR_SetConfigFile_EX(user, content.data(), content.Size32()));
    EXPECT_EQ(received.Next(), Words({70}) + content);
}

TEST_F(ConfigTransferTest, ARemoteControlWithoutInputSendsNoBody) {
    device.Reply(0x116053, Wire());
    EXPECT_OK(ZAFO_DVR_RemoteControl(user, ZAFO_CONTROL_6403, nullptr, 0));
    EXPECT_EQ(device.LastRequest(0x116053).body, Wire());
    EXPECT_FAILS(ZAFO_DVR_RemoteControl(user, ZAFO_CONTROL_6403, nullptr, 4), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_RemoteControl(user, 1, nullptr, 0), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x116053), 1u);
}

TEST_F(ConfigTransferTest, ACustomCommandWithoutInputIsItsWordAlone) {
    device.Reply(0x215000, Text("ok"));
    Wire output(8);
    uint32_t length = 0;
    EXPECT_OK(ZAFO_DVR_CustomConfig(user, 0x01020304, "", 0, output.data(), output.Size32(), &length));
    EXPECT_EQ(device.LastRequest(0x215000).body, Hex("01020304"));
    EXPECT_EQ(length, 2u);
    for (const auto& call : std::initializer_list<std::function<ZAFO_BOOL()>>{
             [&] { return ZAFO_DVR_CustomConfig(user, 1, nullptr, 0, output.data(), 8, &length); },
             [&] { return ZAFO_DVR_CustomConfig(user, 1, "", 0, nullptr, 8, &length); },
             [&] { return ZAFO_DVR_CustomConfig(user, 1, "", 0, output.data(), 0, &length); },
             [&] { return ZAFO_DVR_CustomConfig(user, 1, "", 0, output.data(), 8, nullptr); },
         }) {
        EXPECT_FAILS(call(), ZAFO_ERR_PARAMETER);
    }
    EXPECT_EQ(device.Count(0x215000), 1u);
}

}  // namespace
}  // namespace quorvex::test
