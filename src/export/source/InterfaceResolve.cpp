#include <quorvex/resolve.h>

#include "export/ExportFrame.h"
#include "jorm/bytes/Bytes.h"
#include "module/resolve/Resolve.h"

using namespace quorvex;

namespace {

std::optional<DeviceKey> KeyOf(Bytes name, Bytes serial) {
    const bool tooLong = name.size() > ZAFO_RESOLVED_NAME_SIZE || serial.size() > ZAFO_RESOLVE_SERIAL_SIZE;
    if (tooLong || (name.empty() && serial.empty())) return Fail(ZAFO_ERR_PARAMETER);
    return DeviceKey{TextOf(name), TextOf(serial)};
}

// Writes nothing past the terminator, and leaves that out when the text fills the buffer.
void CopyOut(char* buffer, size_t size, const std::string& text) {
    CopyBytes(MutableBytesAt(buffer, size), BytesAt(text.c_str(), text.size() + 1));
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRIPByResolveSvr_EX(const char* sServerAddress, uint16_t wServerPort,
                                                     const char* sDeviceName, uint16_t wNameLength,
                                                     const char* sSerialNumber, uint16_t wSerialLength,
                                                     char sDeviceAddress[ZAFO_RESOLVED_ADDRESS_SIZE],
                                                     uint32_t* pDevicePort) {
    return LibraryCall([&] {
        const auto key = KeyOf(BytesAt(sDeviceName, wNameLength), BytesAt(sSerialNumber, wSerialLength));
        if (!key || !Required(sServerAddress, sDeviceAddress, pDevicePort)) return false;
        const auto location = LocateDevice(sServerAddress, wServerPort, *key);
        if (!location) return false;
        CopyOut(sDeviceAddress, ZAFO_RESOLVED_ADDRESS_SIZE, location->address);
        *pDevicePort = location->port;
        return true;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRIPByResolveSvr(const char* sServerAddress, uint16_t wServerPort,
                                                  const char* sDeviceName, uint16_t wNameLength,
                                                  const char* sSerialNumber, uint16_t wSerialLength,
                                                  char sDeviceAddress[ZAFO_RESOLVED_ADDRESS_SIZE]) {
    uint32_t port = 0;
    return ZAFO_DVR_GetDVRIPByResolveSvr_EX(sServerAddress, wServerPort, sDeviceName, wNameLength,
                                            sSerialNumber, wSerialLength, sDeviceAddress, &port);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRNAMEByResolveSvr(const char* sServerAddress, uint16_t wServerPort,
                                                    const char* sDeviceAddress,
                                                    char sDeviceName[ZAFO_RESOLVED_NAME_SIZE]) {
    return LibraryCall([&] {
        if (!Required(sServerAddress, sDeviceAddress, sDeviceName)) return false;
        const auto name = NameDevice(sServerAddress, wServerPort, sDeviceAddress);
        if (name) CopyOut(sDeviceName, ZAFO_RESOLVED_NAME_SIZE, *name);
        return name.has_value();
    });
}
