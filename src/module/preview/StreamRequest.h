// How a live view asks a device for its stream.
#pragma once

#include "base/protocol/LinkParam.h"
#include "base/usercontrol/Device.h"
#include "module/preview/PreviewPara.h"

namespace quorvex {

bool IsRtspCapable(const DeviceFacts& device, uint32_t streamType);

// The link mode in which the device serves the request. Error 17 for one that does not exist.
std::optional<uint32_t> PreparePreviewMode(const PREVIEW_PARA& para, const DeviceFacts& device);

// The rest take a request whose link mode has been prepared.

// Tcp, or one of the RTSP types. None when the mode needs RTSP and the stream can't be had by it.
std::optional<LinkType> CommandLinkType(const PREVIEW_PARA& para, const DeviceFacts& device);

LinkCommand StreamCommand(const PREVIEW_PARA& para);
Buffer BuildStreamRequest(const PREVIEW_PARA& para, const DeviceFacts& device);
std::string BuildRtspUrl(const PREVIEW_PARA& para, const DeviceFacts& device, const JORM_ADDR_T& address,
                         uint16_t port);

// Where the UDP or multicast stream is. The offset comes with the device's reply.
uint16_t GetSecLinkPort(const PREVIEW_PARA& para, uint16_t devicePort, uint32_t udpOffset);

// Asks the device. Fails only when it can't be reached; one that does not answer has the usual port.
std::optional<uint16_t> GetRtspPort(const Device& device, const JORM_ADDR_T& address, bool overHttp);

// The group that the application named, else the one that the device is set to, else the default.
std::optional<JORM_ADDR_T> GetMulticastGroup(const Device& device, const PREVIEW_PARA& para, uint16_t port);

}  // namespace quorvex
