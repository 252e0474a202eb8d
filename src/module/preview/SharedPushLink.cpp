#include "module/preview/SharedPushLink.h"

#include <map>

#include "base/baseengine/CallbackGate.h"
#include "base/protocol/ICommandInterface.h"
#include "jorm/bytes/ByteReader.h"
#include "module/preview/PreviewPara.h"

namespace quorvex {

struct PushLinkShare::Member {
    Receiver receiver;
    CallbackGate gate;
};

namespace {

using Member = PushLinkShare::Member;

constexpr uint32_t kSharedBufferFactor = 1024;

struct SharedLink {
    std::mutex mutex;
    LINK_HANDLE link;
    std::multimap<uint32_t, std::shared_ptr<Member>> members;
};

SharedLink& Shared() {
    static auto& shared = *new SharedLink;
    return shared;
}

std::shared_ptr<Member> FindMember(uint32_t key) {
    SharedLink& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    const auto found = shared.members.lower_bound(key);
    return found != shared.members.end() && found->first == key ? found->second : nullptr;
}

bool PushUdpDataCallBack(Bytes datagram, uint32_t error) {
    if (error != ZAFO_ERR_NONE || datagram.size() < kPushPrefixSize) return true;
    if (const auto member = FindMember(ByteReader(datagram).At(4).U32()))
        member->gate.Run([&] { member->receiver(datagram); });
    return true;
}

LINK_HANDLE OpenSharedLink(LINK_PARAM param) {
    param.cancel = nullptr;  // the link outlives the live view that opens it
    LINK_HANDLE link = OpenCommandConnection(param);
    if (!link || !link->SetRecvDataCallBack(PushUdpDataCallBack)) return Failure();
    link->EnlargeSocketBuffer(1, kSharedBufferFactor);
    link->CallBackContrl(true);
    return link;
}

}  // namespace

std::unique_ptr<PushLinkShare> PushLinkShare::Join(LINK_PARAM param, uint32_t key, Receiver receiver) {
    const auto member = std::make_shared<Member>();
    member->receiver = std::move(receiver);
    auto share = std::make_unique<PushLinkShare>(member);

    SharedLink& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    if (!shared.link) shared.link = OpenSharedLink(param);
    if (!shared.link) return Failure();
    shared.members.emplace(key, member);
    return share;
}

PushLinkShare::~PushLinkShare() {
    LINK_HANDLE unused;  // closing it waits for its callback, which takes the lock
    {
        SharedLink& shared = Shared();
        const std::lock_guard lock(shared.mutex);
        std::erase_if(shared.members, [this](const auto& entry) { return entry.second == m_member; });
        if (shared.members.empty()) unused.swap(shared.link);
    }
    m_member->gate.Close();
    m_member->gate.Drain();
}

}  // namespace quorvex
