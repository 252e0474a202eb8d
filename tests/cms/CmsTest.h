// A listening server, and a simulated device that dials in.
#pragma once

#include <quorvex/listen.h>
#include <quorvex/login.h>
#include <quorvex/push.h>

#include "sim/device/Device.h"
#include "sim/device/RegistrationOffer.h"
#include "support/LibraryTest.h"

namespace quorvex::test {

class CmsTest : public LibraryTest {
protected:
    struct Notice {
        int32_t user;
        ZAFO_DVR_PUSH_DEVICE_INFO device;
    };
    struct Call {
        sim::Connection& link;
        Wire header;
        Wire body;

        int Status() const { return header.U8At(6); }
    };

    CmsTest() {
        EXPECT_OK(ZAFO_DVR_SetRegisterCallBack(OnRegister, this));
        server = Valid(ZAFO_DVR_StartListen_V30(device.Address(), port, nullptr, nullptr));
    }

    static Wire Registration(const char* password = "secret", uint32_t version = 0x0300209C) {
        return sim::OfferOf({.deviceId = std::string(32, 'd'),
                             .password = password,
                             .serial = "SN1",
                             .address = 0xC0000207,
                             .version = version});
    }

    // Opens a link and reads the answer.
    Call Dial(const sim::PushHeader& header, const Wire& body) {
        auto& link = device.Dial(port);
        link.Send(sim::PushFrame(header, body));
        const Wire answer = link.Read(20);
        return {link, answer, link.Read(answer.U32At(16))};
    }
    Call Dial(uint32_t command, const Wire& body) { return Dial({.command = command}, body); }

    sim::Connection& Register(const Wire& registration = Registration()) {
        const Call call = Dial(0x10000, registration);
        EXPECT_EQ(call.Status(), 1);
        user = WaitForException(ZAFO_EXCEPTION_DEVICE_REGISTERED).user;
        EXPECT_EQ(call.body.U32At(4), static_cast<uint32_t>(user));
        return call.link;
    }

    Notice WaitForGone() {
        return notices.WaitFor([](const Notice& notice) { return notice.device.byLogon == 0; });
    }

    sim::Device device;
    const uint16_t port = sim::FreePort();
    int32_t server = -1;
    int32_t user = -1;
    Recorder<Notice> notices;
    std::function<int32_t(int32_t user, ZAFO_DVR_PUSH_HEARTBEAT_PARAM* heartbeat)> onRegister;

private:
    static int32_t ZAFO_CALL OnRegister(int32_t id, const ZAFO_DVR_PUSH_DEVICE_INFO* info,
                                        ZAFO_DVR_PUSH_HEARTBEAT_PARAM* heartbeat, void* context) {
        auto& self = *static_cast<CmsTest*>(context);
        const int32_t result = self.onRegister ? self.onRegister(id, heartbeat) : 0;
        self.notices.Add({id, *info});
        return result;
    }
};

}  // namespace quorvex::test
