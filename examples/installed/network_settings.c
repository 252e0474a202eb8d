/* Logs in to a device, prints its first network address and logs out. Built like first_program.c:
 *     QUORVEX_PASSWORD=... network_settings ADDRESS PORT USER */
#include <inttypes.h>
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>

static int Failed(const char* what) {
    int32_t code = 0;
    const char* text = ZAFO_DVR_GetErrorMsg(&code);
    fprintf(stderr, "%s failed: error %" PRId32 ", %s\n", what, code, text);
    return 1;
}

static int ShowNetwork(const char* address, uint16_t port, const char* user, const char* password) {
    ZAFO_DVR_DEVICE_INFO device;
    const int32_t login = ZAFO_DVR_Login_V30(address, port, user, password, &device);
    if (login == ZAFO_INVALID_HANDLE) return Failed("Logging in");

    ZAFO_DVR_NET_CFG network;
    uint32_t returned = 0;
    int result = 0;
    if (ZAFO_DVR_GetDVRConfig(login, ZAFO_CFG_GET_NETWORK, 0, &network, sizeof network, &returned)) {
        printf("address %s\n", network.struInterface[0].struAddress1.sIPv4);
    } else {
        result = Failed("Reading the network settings");
    }
    if (!ZAFO_DVR_Logout_V30(login)) result = Failed("Logging out");
    return result;
}

int main(int argc, char** argv) {
    const char* password = getenv("QUORVEX_PASSWORD");
    if (argc != 4 || !password) {
        fputs("usage: QUORVEX_PASSWORD=... network_settings ADDRESS PORT USER\n", stderr);
        return 2;
    }
    if (!ZAFO_DVR_Init()) return Failed("Starting");
    const int result = ShowNetwork(argv[1], (uint16_t)atoi(argv[2]), argv[3], password);
    return ZAFO_DVR_Cleanup() ? result : Failed("Cleaning up");
}
