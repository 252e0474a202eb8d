// The link that fetches a stream over RTSP, as one session of the transport library.
//
// Its one command starts the session. The command's body is the URL, and the reply buffer holds
// "user:password" on entry and the 40-byte stream header on return. Then each delivery is one packet;
// a lost session is delivered as ZAFO_ERR_SOCKET_CLOSED.
#pragma once

#include "base/protocol/ICommandInterface.h"

namespace quorvex {

// Null when there are 512 already.
LINK_HANDLE CreateRtspProtocolInstance();

}  // namespace quorvex
