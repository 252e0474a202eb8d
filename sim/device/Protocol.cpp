#include "sim/device/Protocol.h"

#include <sstream>

namespace quorvex::sim {

Wire ReplyFrame(uint32_t status, const Wire& body, uint32_t value) {
    return Packet(Words({0, status, value}) + body);
}

Wire PushFrame(const PushHeader& header, const Wire& body) {
    return Words({kPushMagic, 0, header.command, header.sequence, body.Size32()})
               .U8(4, header.version)
               .U8(5, 20)
               .U8(6, header.status)
               .U8(7, header.flags) +
           body;
}

std::string CommandName(uint32_t command) {
    std::ostringstream name;
    name << "0x" << std::hex << command;
    return name.str();
}

}  // namespace quorvex::sim
