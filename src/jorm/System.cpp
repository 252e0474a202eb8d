#include "jorm/System.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "jorm/Time.h"

namespace quorvex {

uint32_t JORM_GetCPUCount() {
    return std::max(std::thread::hardware_concurrency(), 1u);
}

std::optional<Uuid> JORM_GetUUID() {
    Uuid uuid;
    if (!FillRandom({reinterpret_cast<uint8_t*>(&uuid), sizeof uuid})) return std::nullopt;
    // The version and variant bits of RFC 4122.
    uuid.data3 = static_cast<uint16_t>((uuid.data3 & 0x0FFF) | 0x4000);
    uuid.data4[0] = static_cast<uint8_t>((uuid.data4[0] & 0x3F) | 0x80);
    return uuid;
}

std::string JORM_UUIDToString(const Uuid& uuid) {
    char text[37];
    const uint8_t* const tail = uuid.data4;
    std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", uuid.data1,
                  uuid.data2, uuid.data3, tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6],
                  tail[7]);
    return text;
}

int JORM_Rand() {
    // One step of the C standard's sample generator. Seeding rand() itself would disturb the host program.
    const uint32_t next = TickCount() * 1103515245u + 12345u;
    return static_cast<int>(next >> 16 & 0x7FFF);
}

}  // namespace quorvex
