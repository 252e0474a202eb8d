/* The smallest program: logs in, says what the device is, and logs out. */
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        fputs("usage: login ADDRESS PORT USER, with the password in QUORVEX_PASSWORD\n", stderr);
        return 2;
    }
    ZAFO_DVR_DEVICE_INFO device;
    ZAFO_DVR_Init();
    const int32_t user =
        ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], getenv("QUORVEX_PASSWORD"), &device);
    if (user == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "%s\n", ZAFO_DVR_GetErrorMsg(NULL));
    } else {
        printf("%.48s has %d channels\n", device.sSerialNumber, device.byChannelCount);
        ZAFO_DVR_Logout_V30(user);
    }
    ZAFO_DVR_Cleanup();
    return user == ZAFO_INVALID_HANDLE ? EXIT_FAILURE : EXIT_SUCCESS;
}
