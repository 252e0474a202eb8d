/* Listens for alarms that devices send by themselves, and prints each until Enter is pressed. A device must
 * be set to report to this computer's address and port.
 *
 *     listen ADDRESS PORT
 */
#include <inttypes.h>
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>

/* On a thread of the server, which may serve several devices at once. */
static void ZAFO_CALL OnMessage(int32_t command, const ZAFO_DVR_ALARMER_INFO* sender, const void* data,
                                uint32_t size, void* context) {
    (void)data, (void)context;
    printf("message 0x%" PRIx32 " of %" PRIu32 " bytes from %.48s at %.128s\n", (uint32_t)command, size,
           sender->sSerialNumber, sender->sDeviceAddress);
    fflush(stdout);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fputs("usage: listen ADDRESS PORT\n", stderr);
        return 2;
    }
    ZAFO_DVR_Init();
    const int32_t server = ZAFO_DVR_StartListen_V30(argv[1], (uint16_t)atoi(argv[2]), OnMessage, NULL);
    if (server == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "Not listening: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
        ZAFO_DVR_Cleanup();
        return EXIT_FAILURE;
    }
    printf("Listening on %s port %s; Enter ends\n", argv[1], argv[2]);
    fflush(stdout);
    getchar();
    /* It waits for callbacks that are running. */
    ZAFO_DVR_StopListen_V30(server);
    ZAFO_DVR_Cleanup();
    return EXIT_SUCCESS;
}
