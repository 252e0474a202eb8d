#include "base/usercontrol/LogonDevice.h"

#include <cstdio>

#include "base/error/LastError.h"
#include "base/protocol/DeviceStatus.h"
#include "base/protocol/LinkCommands.h"
#include "base/protocol/ProtocolSocket.h"
#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/crypto/Base64.h"
#include "jorm/crypto/HmacMd5.h"
#include "jorm/crypto/Secrets.h"
#include "jorm/crypto/Wipe.h"

namespace quorvex {
namespace {

constexpr size_t kUserNameField = 32;
constexpr size_t kPasswordField = kMaxPasswordLength;
constexpr size_t kReplyRoom = 1024;
constexpr size_t kMaxChallengeSize = 64;
constexpr int kMaxChallenges = 3;
constexpr int kMaxLowerings = 2;

constexpr uint32_t kStatusChallengeToo = 1000;
constexpr uint32_t kStatusEncryptLoginToo = 1001;

// The device's version is not known yet, so the first request is one that every device understands.
constexpr uint32_t kFirstLinkVersion = 0x020220CE;
constexpr uint32_t kOldestHashingVersion = 0x010214CF;
constexpr uint32_t kOldestVersion = 0x01001284;

bool IsOldVersion(uint32_t version) {
    return version < 0x01061A0E || (version >= 0x0200191B && version < 0x02011A0E);
}

bool LowerProtocolVersion(uint32_t& clientVersion, uint32_t deviceVersion) {
    if (!IsOldVersion(clientVersion) && !IsOldVersion(deviceVersion)) return false;
    clientVersion = clientVersion > kOldestHashingVersion ? kOldestHashingVersion : kOldestVersion;
    return true;
}

// One login, over as many connections as the device makes it take.
class LoginDialogue {
public:
    LoginDialogue(const LOGIN_RECORD& login, const Event* stop)
        : m_userName(std::string_view(login.userName).substr(0, kUserNameField)),
          m_password(login.password.Text().substr(0, kPasswordField)),
          m_device(DescribeAddress(login.address)),
          m_stop(stop),
          m_link{.command = kCommandLogin, .linkVersion = kFirstLinkVersion, .deviceAddress = login.address} {
    }

    std::optional<LoginReply> Run() {
        Next next = Next::NewConnection;
        while (next == Next::NewConnection)
            next = Converse();
        if (next == Next::Failed) return Failure();

        const LoginReply reply = ParseLoginReply(m_reply.Body(), m_reply.value);
        LogInfo("[LogonDevice]login %s out, %s", m_device.c_str(), DescribeDevice(reply.facts).c_str());
        return reply;
    }

private:
    enum class Form { Hashed, Encrypted, Challenged };
    enum class Next { LoggedIn, Failed, SameConnection, NewConnection };

    Next Converse() {
        LogDebug("[LogonDevice] login %s in", m_device.c_str());
        ProtocolSocket socket(m_link);
        if (!socket.Open(m_stop)) {
            LogError("[LogonDevice] OpenCommandConnection FAILED, login %s, cmd=%u", m_device.c_str(),
                     m_link.command);
            return Next::Failed;
        }
        for (;;) {
            if (socket.Exchange(m_link.command, MakeLoginCredential().View(), m_reply, m_stop))
                return Next::LoggedIn;
            if (m_reply.status != kStatusChallenge && m_reply.status != kStatusEncryptLogin) {
                LogError("[LogonDevice]login %s error, cmd=0x%x, cmd_id=0x%x, status=%u", m_device.c_str(),
                         m_link.command, LogId(&socket), m_reply.status);
            }
            const Next next = FollowRefusal();
            if (next != Next::SameConnection) return next;
            socket.SetLinkVersion(m_link.linkVersion);
        }
    }

    Next FollowRefusal() {
        if (!m_reply.whole) return Next::Failed;
        if (m_form != Form::Encrypted) {
            switch (m_reply.status) {
            case kStatusChallenge:
            case kStatusChallengeToo: return TakeChallenge() ? Next::SameConnection : Next::Failed;
            case kStatusWrongCredentials:
            case kStatusVersionMismatch:
                if (++m_lowerings > kMaxLowerings) return Next::Failed;
                return LowerProtocolVersion(m_link.clientVersion, m_reply.value) ? Next::NewConnection
                                                                                 : Next::Failed;
            case kStatusEncryptLogin:
            case kStatusEncryptLoginToo:
                m_link.command = kCommandEncryptedLogin;
                m_form = Form::Encrypted;
                return Next::NewConnection;
            default: break;
            }
        }
        // The device asked for yet another form, which is no error code of its own.
        if (!HasErrorOfItsOwn(m_reply.status)) SetLastError(ZAFO_ERR_WRONG_CREDENTIALS);
        return Next::Failed;
    }

    bool TakeChallenge() {
        if (++m_challenges > kMaxChallenges) return Fail(ZAFO_ERR_WRONG_CREDENTIALS);
        const std::optional<Buffer> challenge = Base64Decode(TextOf(m_reply.Body()));
        // A text of line breaks alone decodes to nothing, which is no challenge either.
        if (!challenge || challenge->empty() || challenge->size() > kMaxChallengeSize) {
            return Fail(ZAFO_ERR_BAD_DATA);
        }
        m_challenge = TextOf(*challenge);
        m_form = Form::Challenged;
        m_link.linkVersion = kDeviceVersion30;
        return true;
    }

    Secret MakeLoginCredential() const {
        if (m_form == Form::Hashed && m_link.clientVersion == kOldestVersion) {
            LogError("The device version is v1.0");
        }
        Secret body(kUserNameField + kPasswordField);
        const MutableBytes fields = body.Mutable();
        CopyBytes(fields.first(kUserNameField), Disguise(m_userName).View());
        CopyBytes(fields.subspan(kUserNameField), Disguise(m_password).View());
        return body;
    }

    Secret Disguise(std::string_view secret) const {
        if (m_form == Form::Challenged) {
            Md5Digest digest = HmacMd5(BytesOfText(secret), BytesOfText(m_challenge));
            const WipeOnExit wipe(digest);
            return Secret(digest);
        }
        if (m_form == Form::Encrypted) {
            Buffer enciphered = EncryptByLoginKey(BytesOfText(secret));
            const WipeOnExit wipe(enciphered);
            return Secret(enciphered);
        }
        if (m_link.clientVersion < kOldestHashingVersion) return {};
        std::string hash = HashLoginString(secret);
        const WipeOnExit wipe(MutableBytesAt(hash.data(), hash.size()));
        return Secret(std::string_view(hash));
    }

    const std::string_view m_userName;
    const std::string_view m_password;
    const std::string m_device;
    const Event* const m_stop;
    LINK_PARAM m_link;
    Form m_form = Form::Hashed;
    std::string m_challenge;
    int m_challenges = 0;
    int m_lowerings = 0;
    uint8_t m_room[kReplyRoom];
    RECV_BUF m_reply{.buffer = m_room};
};

}  // namespace

std::optional<LoginReply> LogonDevice(const LOGIN_RECORD& login, const Event* stop) {
    return LoginDialogue(login, stop).Run();
}

std::string DescribeAddress(const JORM_ADDR_T& address) {
    return JORM_GetAddrString(address) + ':' + std::to_string(JORM_GetAddrPort(address));
}

std::string DescribeDevice(const DeviceFacts& device) {
    const uint32_t version = device.version;
    char text[128];
    std::snprintf(text, sizeof text, "device_ver=%02u%02u%04u%02u%02u, protocol=0x%x sn=%20.48s",
                  version >> 24, version >> 16 & 0xFF, (version >> 10 & 0x3F) + 2000, version >> 6 & 0xF,
                  version & 0x3F, device.protocol, std::string(TextOf(device.info.serialNumber)).c_str());
    return text;
}

}  // namespace quorvex
