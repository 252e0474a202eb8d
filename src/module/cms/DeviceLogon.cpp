#include "module/cms/DeviceLogon.h"

#include "base/baseengine/Exceptions.h"
#include "base/protocol/Versions.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/UserCtrl.h"
#include "base/usercontrol/UserTable.h"
#include "jorm/ByteOrder.h"
#include "jorm/bytes/ByteWriter.h"
#include "jorm/crypto/Secrets.h"
#include "jorm/crypto/Wipe.h"
#include "module/cms/CmsSession.h"
#include "module/messcallback/MsgCallBack.h"

namespace quorvex {
namespace {

constexpr size_t kRegisterInfoSize = 152;
constexpr uint16_t kReplySize = 28;

std::optional<LOGIN_RECORD> ReadRegistration(Bytes body) {
    if (body.size() < kRegisterInfoSize) return std::nullopt;
    ByteReader reader(body);
    std::optional<Buffer> password = DecryptByBuiltinKey(reader.At(40).Take(16));
    if (!password) return std::nullopt;
    const WipeOnExit wipe(*password);

    LOGIN_RECORD login;
    STORED_DEVICE_INFO& info = login.device.info;
    login.sessionId = reader.At(4).U32();
    login.userName = reader.At(8).Text(32);
    login.password = Secret(TextOf(*password));
    SetText(info.serialNumber, reader.At(56).Text(48));
    login.address = JORM_MakeAddrByInt(JORM_Htonl(reader.At(112).U32()), 0);
    info.deviceType = static_cast<uint16_t>(reader.At(136).U32());
    info.deviceTypeByte = static_cast<uint8_t>(info.deviceType);
    login.device.version = reader.At(140).U32();
    login.heartbeatClass = reader.At(144).U8();
    info.byte57 = reader.At(145).U8();
    login.device.pushMode = true;
    login.carrier = &GetCmsEngine();
    return login;
}

ZAFO_DVR_PUSH_DEVICE_INFO Describe(const LOGIN_RECORD& login) {
    ZAFO_DVR_PUSH_DEVICE_INFO device{};
    SetText(device.sDeviceID, login.userName);
    SetText(device.sPassword, login.password.Text());
    SetText(device.sSerialNumber, TextOf(login.device.info.serialNumber));
    device.dwDeviceType = login.device.info.deviceType;
    device.byLogon = 1;
    device.byHeartbeatClass = login.heartbeatClass;
    return device;
}

// The password counts too: the peer is not accepted yet, and anyone may know a name and a serial number.
bool IsSameDevice(const LOGIN_RECORD& one, const LOGIN_RECORD& other) {
    return one.userName == other.userName &&
           TextOf(one.device.info.serialNumber) == TextOf(other.device.info.serialNumber) &&
           one.password == other.password;
}

// A device that registers again while its first registration is still in the register callback has no
// session yet, only its login: so the login is what is looked for.
std::shared_ptr<User> FindEarlierLogin(const LOGIN_RECORD& login) {
    for (const std::shared_ptr<User>& user : ListUsers()) {
        if (!user->IsLoggedIn() || !user->IsPushMode()) continue;
        bool same = false;
        user->Read([&](const LOGIN_RECORD& record) { same = IsSameDevice(record, login); });
        if (same) return user;
    }
    return nullptr;
}

// Looked up and entered in one step, so that two registrations of one device never miss each other.
std::mutex& EntryLock() {
    static std::mutex lock;
    return lock;
}

void AnnounceEarlierLogin(const User& earlier, const LOGIN_RECORD& login) {
    const int32_t userId = earlier.Id();
    LogDebug("push-id (strcmp sSerialNumber)update success，id = %d, deviceid = %s, username = %s", userId,
             login.userName.c_str(), login.userName.c_str());
    LogDebug("push-RegMessageCallBack logon[%d]!", userId);
    ZAFO_DVR_PUSH_DEVICE_INFO device{};
    const WipeOnExit wipe(device);
    earlier.Read([&](const LOGIN_RECORD& record) { device = Describe(record); });
    device.dwDeviceType = 0;
    device.byLogon = 0;
    device.byHeartbeatClass = login.heartbeatClass;
    const auto announce = [&] { GetMsgCallBackInstance().InvokeRegisterCallBack(userId, device, nullptr); };
    // Its session's stop waits for the call; without a session yet, it is a call of the registration's own.
    const std::vector<std::shared_ptr<CCmsSession>> sessions = CCmsEngine::All(userId);
    if (sessions.empty()) return announce();
    sessions.front()->Gate().Run(announce);
}

class Registration {
public:
    explicit Registration(Quest& quest) : m_quest(quest) {}

    void Run() {
        const std::optional<LOGIN_RECORD> login = ReadRegistration(m_quest.Body());
        const QuestStatus status = login ? Enter(*login) : QuestStatus::Failed;
        const bool accepted = status == QuestStatus::Accepted;
        LogDebug("push---device logon nRet = %d, status = %d,         nUserId[%d],deviceid = %s",
                 accepted ? 0 : -1, static_cast<int>(status), UserId(), login ? login->userName.c_str() : "");
        if (accepted) {
            PostException(ZAFO_EXCEPTION_DEVICE_REGISTERED, UserId(), 0);
            return;
        }
        if (m_user && m_user->IsLoggedIn()) {
            ForceCloseModules(UserId());
            RemoveUser(*m_user);
        }
        Answer(status);
    }

private:
    int32_t UserId() const { return m_user ? m_user->Id() : -1; }

    QuestStatus Enter(const LOGIN_RECORD& login) {
        LogInfo("push-device start logon,deviceid = [%s]", login.userName.c_str());
        std::shared_ptr<User> earlier;
        {
            const std::lock_guard lock(EntryLock());
            earlier = FindEarlierLogin(login);
            if (const std::optional<int32_t> userId = AddUser(login)) m_user = FindUser(*userId);
        }
        if (earlier) AnnounceEarlierLogin(*earlier, login);
        if (!m_user) {
            LogError("push--AddUser failed, nUserId = %d", UserId());
            return QuestStatus::Failed;
        }

        ZAFO_DVR_PUSH_DEVICE_INFO device = Describe(login);
        const WipeOnExit wipe(device);
        LogDebug("push-RegMessageCallBack logon[%d]deviceid[%s]!", UserId(), login.userName.c_str());
        if (GetMsgCallBackInstance().InvokeRegisterCallBack(UserId(), device, &m_heartbeat) != 0)
            return QuestStatus::RegistrationRefused;
        if (!TackleHeartParam(m_heartbeat)) {
            LogError("push--TackleHeartParam failed, byOvertimes = %d, wHeartbeatTime = %d",
                     m_heartbeat.byOvertimes, m_heartbeat.wHeartbeatTime);
            return QuestStatus::Failed;
        }
        return StartCmsWork(device) ? QuestStatus::Accepted : QuestStatus::Failed;
    }

    bool StartCmsWork(const ZAFO_DVR_PUSH_DEVICE_INFO& device) {
        const std::optional<int32_t> handle = CCmsEngine::CreateWith(
            UserId(), [](CCmsSession& session) { return session.StartCms(); }, m_user, device, m_heartbeat);
        const auto link = [this](CCmsSession& session) {
            return session.LinkToDevice(m_quest.socket, [this] { return Answer(QuestStatus::Accepted); });
        };
        if (handle && CCmsEngine::With(*handle, link)) return true;
        LogError("push--StartCmsWork failed, nUserId = %d, nCmsHandle[%d]", UserId(), handle.value_or(-1));
        return false;
    }

    bool Answer(QuestStatus status) {
        ByteWriter body;
        body.U16(kReplySize).U8(1).U8(0).I32(UserId()).U32(kClientVersion);
        body.U16(m_heartbeat.wHeartbeatTime).U8(m_heartbeat.byOvertimes).PadTo(kReplySize);
        return m_quest.Answer(status, body.View());
    }

    Quest& m_quest;
    std::shared_ptr<User> m_user;
    ZAFO_DVR_PUSH_HEARTBEAT_PARAM m_heartbeat{};
};

}  // namespace

void ProcessDeviceLogonQuest(Quest& quest) {
    Registration(quest).Run();
}

}  // namespace quorvex
