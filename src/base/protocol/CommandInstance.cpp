#include "base/protocol/IOrynAsyncIOInstance.h"
#include "base/protocol/IOrynProtocolInstance.h"
#include "base/protocol/rtsp/RtspProtocolInstance.h"

namespace quorvex {
namespace {

LINK_HANDLE MakeLink(LinkKind kind) {
    switch (kind) {
    case LinkKind::AsyncIO: return std::make_shared<IOrynAsyncIOInstance>();
    case LinkKind::Rtsp: return CreateRtspProtocolInstance();
    case LinkKind::Blocking: break;
    }
    return std::make_shared<IOrynProtocolInstance>();
}

}  // namespace

LINK_HANDLE CreateCommandInstance(const LINK_PARAM& param) {
    // A link's background work holds references of its own, so the owners' are counted apart.
    const LINK_HANDLE link = MakeLink(LinkKindOf(param));
    if (!link) return Failure();
    return {link.get(), [link](ICommandInterface*) {
                const LastErrorKeeper keeper;
                link->CloseConnection();
            }};
}

LINK_HANDLE OpenCommandConnection(const LINK_PARAM& param) {
    LINK_HANDLE link = CreateCommandInstance(param);
    if (!link || !link->OpenConnection(param)) return Failure();
    return link;
}

}  // namespace quorvex
