// The three forms in which a peer answers. Each reads one reply within reply.timeoutMs or its default.
#pragma once

#include "base/protocol/LinkParam.h"
#include "base/protocol/Reply.h"
#include "jorm/Socket.h"

namespace quorvex {

// A 16-byte header with the status, then the body. True when both arrived, whatever the status.
bool DoReplyRecv(JORM_SOCKET socket, const LINK_PARAM& link, RECV_BUF& reply, const Event* stop);
// The same for the last reply on a socket, as a short connection's: nothing that comes after it is read, so
// its first receive may take the body with the header.
bool DoLastReplyRecv(JORM_SOCKET socket, const LINK_PARAM& link, RECV_BUF& reply, const Event* stop);

// A length that counts itself, then the body.
bool LengthPrefixedReplyRecv(JORM_SOCKET socket, const LINK_PARAM& link, RECV_BUF& reply, const Event* stop);

// An HTTP header with a Content-Length, then the body. Both go to reply.buffer, leaving a byte free.
bool HttpReplyRecv(JORM_SOCKET socket, RECV_BUF& reply, const Event* stop);

}  // namespace quorvex
