/* Plays a recording by its name to a callback, as a program that decodes it would, and counts what came.
 *
 *     QUORVEX_PASSWORD=... playback ADDRESS PORT USER RECORDING
 */
#define _POSIX_C_SOURCE 200809L
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>

#ifdef _WIN32
#include <windows.h>
#define WaitAMoment() Sleep(250)
#else
#include <time.h>
#define WaitAMoment() nanosleep(&(struct timespec){.tv_nsec = 250000000}, NULL)
#endif

typedef struct Received {
    volatile uint32_t headerSize;
    volatile uint32_t dataBytes;
} Received;

/* On a library thread: a decoder would be opened with the header and then fed the data. */
static void ZAFO_CALL OnData(int32_t playback, uint32_t type, const uint8_t* data, uint32_t size,
                             void* context) {
    Received* received = context;
    (void)playback;
    (void)data;
    if (type == ZAFO_STREAM_HEADER) {
        received->headerSize = size;
    } else {
        received->dataBytes += size;
    }
}

static ZAFO_BOOL Play(int32_t user, const char* recording) {
    Received received = {0, 0};
    const int32_t playback = ZAFO_DVR_PlayBackByName(user, recording, NULL);
    if (playback == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "No playback: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
        return ZAFO_FALSE;
    }
    int32_t position = -1;
    if (ZAFO_DVR_SetPlayDataCallBack(playback, OnData, &received) &&
        ZAFO_DVR_PlayBackControl_V40(playback, ZAFO_PLAY_START, NULL, 0, NULL, NULL)) {
        position = 0;
    }
    while (position >= 0 && position < 100) {
        WaitAMoment();
        position = ZAFO_DVR_GetPlayBackPos(playback);
    }
    /* Once the stop has returned, the callback is not called again. */
    ZAFO_DVR_StopPlayBack(playback);
    printf("a %u-byte header, then %u bytes\n", (unsigned)received.headerSize, (unsigned)received.dataBytes);
    if (position != 100) fputs("The playback broke off\n", stderr);
    return position == 100;
}

int main(int argc, char** argv) {
    const char* password = getenv("QUORVEX_PASSWORD");
    if (argc != 5 || password == NULL) {
        fputs("usage: playback ADDRESS PORT USER RECORDING, with the password in QUORVEX_PASSWORD\n", stderr);
        return 2;
    }
    ZAFO_DVR_Init();
    const int32_t user = ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], password, NULL);
    if (user == ZAFO_INVALID_HANDLE) fprintf(stderr, "No login: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
    const ZAFO_BOOL ok = user != ZAFO_INVALID_HANDLE && Play(user, argv[4]);
    if (user != ZAFO_INVALID_HANDLE) ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
