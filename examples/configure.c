/* Reads the network settings, changes the multicast address, and writes them back. */
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>

static ZAFO_BOOL SetMulticastAddress(int32_t user, const char* address) {
    ZAFO_DVR_NET_CFG network;
    uint32_t returned = 0;
    if (!ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_NETWORK, 0, &network, sizeof network, &returned)) {
        return ZAFO_FALSE;
    }
    snprintf(network.struMulticastAddress.sIPv4, sizeof network.struMulticastAddress.sIPv4, "%s", address);
    return ZAFO_DVR_SetDVRConfig(user, ZAFO_CFG_SET_NETWORK, 0, &network, sizeof network);
}

int main(int argc, char** argv) {
    if (argc != 5) {
        fputs("usage: configure ADDRESS PORT USER MULTICAST_ADDRESS, with the password in QUORVEX_PASSWORD\n",
              stderr);
        return 2;
    }
    ZAFO_DVR_Init();
    const int32_t user =
        ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], getenv("QUORVEX_PASSWORD"), NULL);
    const ZAFO_BOOL ok = user != ZAFO_INVALID_HANDLE && SetMulticastAddress(user, argv[4]);
    if (!ok) fprintf(stderr, "%s\n", ZAFO_DVR_GetErrorMsg(NULL));
    ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
