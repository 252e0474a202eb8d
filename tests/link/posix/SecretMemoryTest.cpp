/*
 * Checks that the library leaves no clear copy of a password in the process's memory. A test makes
 * a random password that is kept masked, reveals it briefly for a login, a live view or a device's
 * registration, ends that use and scans the process for the clear text. It scans again after the
 * library's clean-up. The simulated device runs in the same process, so its copies would be found
 * as well, and the tests must avoid leaving their own.
 */
#include <quorvex/listen.h>
#include <quorvex/login.h>
#include <quorvex/preview.h>
#include <quorvex/push.h>

#include <future>

#include "companions/Cordane/Control.h"
#include "jorm/crypto/Wipe.h"
#include "sim/device/Ciphers.h"
#include "sim/device/Device.h"
#include "sim/device/RegistrationOffer.h"
#include "support/LibraryTest.h"
#include "support/StandIn.h"
#include "support/posix/MemoryScan.h"

namespace quorvex::test {
namespace {

using sim::LoginForm;

constexpr size_t kPasswordLength = 12;
constexpr size_t kRegistrationPasswordField = 16;
constexpr size_t kRegistrationPasswordOffset = 40;
constexpr uint32_t kGetRtspPort = 0x20C04;
constexpr uint8_t kRtspProtocol = 0xF0;

// Selects the exported login function. V40 and V40Async call the same one and differ in a flag of
// its parameters.
enum class Export { V30, V40, V40Async, Oldest };

// The password exists in the clear only while the call that takes it runs.
class Password {
public:
    explicit Password(const MaskedSecret& secret) { secret.RevealInto(MutableBytesOf(m_text)); }
    // A copy would be a second clear buffer, so the text stays in this one array, which the
    // destructor wipes on whichever path the scope is left.
    Password(const Password&) = delete;
    Password& operator=(const Password&) = delete;
    ~Password() { Wipe(MutableBytesOf(m_text)); }
    const char* Text() const { return m_text; }

private:
    char m_text[kPasswordLength + 1];
};

class SecretMemoryTest : public LibraryTest {
protected:
    // Expects that the scan finds no clear copy; `when` completes the failure message.
    void ExpectGone(const MaskedSecret& secret, const char* when) {
        const std::vector<uintptr_t> copies = secret.FindInProcess();
        EXPECT_EQ(copies.size(), 0u) << "copies of the password " << when;
    }

    void ExpectGoneAfterCleanup(const MaskedSecret& secret) {
        ZAFO_DVR_Cleanup();
        ExpectGone(secret, "after the clean-up");
        // The clean-up ended the library's use, and the next case needs it initialised again.
        ZAFO_DVR_Init();
    }

    int32_t LogIn(Export form, const sim::Device& peer, const MaskedSecret& secret,
                  const char* userName = sim::kUser) {
        // Lives until the function returns, which for an asynchronous login is after its result
        // has come.
        const Password password(secret);
        switch (form) {
        case Export::V30:
            return ZAFO_DVR_Login_V30(peer.Address(), peer.Port(), userName, password.Text(), nullptr);
        case Export::Oldest:
            return ZAFO_DVR_Login(peer.Address(), peer.Port(), userName, password.Text(), nullptr);
        case Export::V40:
        case Export::V40Async: break;
        }
        ZAFO_DVR_LOGIN_INFO info{.wPort = peer.Port(),
                                 .cbLoginResult = OnLoginResult,
                                 .pUser = this,
                                 .dwAsynchronous = form == Export::V40Async};
        SetText(info.sDeviceAddress, peer.Address());
        SetText(info.sUserName, userName);
        SetText(info.sPassword, password.Text());
        const int32_t user = ZAFO_DVR_Login_V40(&info, nullptr);
        // The structure holds a second clear copy of the password, which the scan would otherwise
        // find and blame on the library.
        Wipe(MutableBytesOf(info));
        if (form == Export::V40Async && user >= 0) {
            // The asynchronous call returns an ID before the login is finished. Waiting here keeps
            // the caller from logging out and scanning while the login still uses the password.
            EXPECT_EQ(m_loginResult.get_future().get(), 1u);
        }
        return user;
    }

    // Serves a single asynchronous login, since a promise gives out its future once. The test
    // replaces it after each case.
    std::promise<uint32_t> m_loginResult;

private:
    static void ZAFO_CALL OnLoginResult(int32_t, uint32_t result, ZAFO_DVR_DEVICE_INFO*, void* self) {
        static_cast<SecretMemoryTest*>(self)->m_loginResult.set_value(result);
    }
};

// Shows that the scan can be relied on by the other tests: it finds nothing while the secret is
// masked, exactly the planted address once it is revealed, and nothing after the wipe.
TEST_F(SecretMemoryTest, TheScanFindsAPlantedCopyAndNotAWipedOne) {
    const MaskedSecret secret = MaskedSecret::Random(kPasswordLength);
    EXPECT_TRUE(secret.FindInProcess().empty());
    auto planted = std::make_unique<uint8_t[]>(kPasswordLength + 1);
    const MutableBytes copy(planted.get(), kPasswordLength + 1);
    secret.RevealInto(copy);
    EXPECT_EQ(secret.FindInProcess(), std::vector{reinterpret_cast<uintptr_t>(planted.get())});
    Wipe(copy);
    EXPECT_TRUE(secret.FindInProcess().empty());
}

TEST_F(SecretMemoryTest, NoPasswordOutlivesItsLogin) {
    struct Case {
        const char* name;
        LoginForm form;
        Export call;
        bool accepted;
    };
    const Case cases[] = {{"challenged", LoginForm::Challenge, Export::V30, true},
                          {"enciphered", LoginForm::Enciphered, Export::V40, true},
                          {"hashed", LoginForm::Hashed, Export::Oldest, true},
                          {"asynchronous", LoginForm::Challenge, Export::V40Async, true},
                          {"refused", LoginForm::Enciphered, Export::V30, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const MaskedSecret secret = MaskedSecret::Random(kPasswordLength);
        {
            // A device that checks the credentials would keep the password itself.
            sim::Device peer({.form = test.form, .checksCredentials = !test.accepted});
            const int32_t user = LogIn(test.call, peer, secret);
            if (test.accepted) {
                Valid(user);
                EXPECT_OK(ZAFO_DVR_Logout_V30(user));
            } else {
                // This device checks the credentials, and a random password is not the one it
                // expects.
                EXPECT_EQ(user, ZAFO_INVALID_HANDLE);
            }
        }
        // The device is gone by now, so a copy found here is not in an object that it still owns.
        ExpectGone(secret, test.accepted ? "after the logout" : "after the refused login");
        ExpectGoneAfterCleanup(secret);
        m_loginResult = {};
    }
}

// The stream transport library is handed the credentials; what it keeps is its own business.
TEST_F(SecretMemoryTest, NoPasswordOutlivesALiveViewOverRtsp) {
    StandIn<sim::Cordane> cordane;
    const MaskedSecret secret = MaskedSecret::Random(kPasswordLength);
    {
        sim::Device peer(
            {.loginBytes = {{58, kRtspProtocol}, {61, kRtspProtocol}}, .checksCredentials = false});
        peer.Reply(kGetRtspPort, 13);
        // Long enough that the password lies beyond what the allocator overwrites in a freed copy.
        const int32_t user = Valid(LogIn(Export::V30, peer, secret, "an-operator-with-a-long-name"));
        ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1, .dwLinkMode = 4, .dwBlocking = 1};
        const int32_t view = Valid(ZAFO_DVR_RealPlay_V40(user, &info, nullptr, nullptr));
        // Proves that the view went through the stream transport library. Without that call the
        // count below would say nothing about this path.
        EXPECT_FALSE(cordane.LastCall("Cordane_Start").text.empty());
        // The login keeps one copy while it lasts; a second would have been left by the live view.
        EXPECT_EQ(secret.FindInProcess().size(), 1u) << "copies besides the login's own";
        EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
        EXPECT_OK(ZAFO_DVR_Logout_V30(user));
    }
    ExpectGone(secret, "after the logout");
    ExpectGoneAfterCleanup(secret);
}

class RegisteredSecretTest : public SecretMemoryTest {
protected:
    static int32_t ZAFO_CALL Accept(int32_t, const ZAFO_DVR_PUSH_DEVICE_INFO*, ZAFO_DVR_PUSH_HEARTBEAT_PARAM*,
                                    void*) {
        // Zero accepts the device, so that the library goes on to log it in.
        return 0;
    }

    // The offer of a device whose password is enciphered in place, so that no clear copy is left behind.
    static Wire Offer(const MaskedSecret& secret) {
        Wire field(kRegistrationPasswordField);
        {
            // The inner scope wipes this copy as soon as the field is filled. The clear text left
            // in the field is then moved into Encipher and overwritten there.
            const Password password(secret);
            field.Text(0, password.Text());
        }
        const Wire enciphered = sim::Encipher(sim::RegistrationKey(), std::move(field));
        return sim::OfferOf({.deviceId = "pushed", .serial = "SN1", .address = 0x7F000001})
            .Put(kRegistrationPasswordOffset, enciphered);
    }
};

TEST_F(RegisteredSecretTest, NoPasswordOutlivesItsRegistration) {
    const MaskedSecret secret = MaskedSecret::Random(kPasswordLength);
    {
        sim::Device device;
        const uint16_t port = sim::FreePort();
        // Set before listening starts, so that the first registration already finds it.
        EXPECT_OK(ZAFO_DVR_SetRegisterCallBack(Accept, nullptr));
        const int32_t server = Valid(ZAFO_DVR_StartListen_V30(device.Address(), port, nullptr, nullptr));
        auto& link = device.Dial(port);
        link.Send(sim::PushFrame({.command = 0x10000}, Offer(secret)));
        const Wire answer = link.Read(20);
        EXPECT_EQ(answer.U8At(6), 1);
        // The last word of the 20-byte header gives the length of the body, which is read to take
        // the whole answer off the connection.
        link.Read(answer.U32At(16));
        // The registered device's login ID arrives with this exception, as no login call of the
        // test returns it.
        const int32_t user = WaitForException(ZAFO_EXCEPTION_DEVICE_REGISTERED).user;
        EXPECT_OK(ZAFO_DVR_Logout_V30(user));
        EXPECT_OK(ZAFO_DVR_StopListen_V30(server));
        EXPECT_OK(ZAFO_DVR_SetRegisterCallBack(nullptr, nullptr));
    }
    ExpectGone(secret, "after the logout");
    ExpectGoneAfterCleanup(secret);
}

}  // namespace
}  // namespace quorvex::test
