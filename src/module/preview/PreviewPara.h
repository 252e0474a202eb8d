// What a live view is started with, and what its links find out about the stream.
#pragma once

#include <quorvex/preview.h>

#include <string>

#include "module/player/IPlayerInterface.h"

namespace quorvex {

// The application's request.
struct PREVIEW_PARA {
    int32_t channel = 0;
    bool zeroChannel = false;
    uint32_t streamType = 0;
    uint32_t nPreviewMode = ZAFO_LINK_TCP;
    uint8_t requestForm = 0;
    uint32_t recordStream = 0;
    uint8_t protocolType = 0;
    std::string multicastGroup;  // of either family; empty: the device's own
    bool blocking = false;

    std::optional<int32_t> cardChannel;  // none: the software player
    DisplayBlock display;

    ZAFO_REAL_DATA_CALLBACK dataCallback = nullptr;
    void* user = nullptr;
};

// The request of a push-mode device, which came on a connection that it opened.
struct PREVIEW_PARA_EX {
    int32_t userId = -1;
    int32_t channel = 0;
    bool udp = false;
    uint32_t streamType = 0;
    Buffer head;
    uint16_t udpPort = 0;
    std::optional<int32_t> reconnectHandle;  // the live view that moves to this connection
    uint8_t qos = 0;
    uint8_t requestForm = 0;
    uint32_t key = 0;  // marks this live view's datagrams
};

// The head type of a stream of RTP packets. Every other is in the device's own format.
constexpr uint32_t kStandardHeadType = 4;

// Before each datagram of a push-mode device. Its second word is the key.
constexpr size_t kPushPrefixSize = 8;

struct StreamFormat {
    enum class Carrier { CommandLink, Datagrams, PushDatagrams, Rtsp };

    Carrier carrier = Carrier::CommandLink;
    bool standard = false;
    Buffer head;
    uint32_t deviceProtocol = 0;
};

}  // namespace quorvex
