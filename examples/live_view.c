/* Watches a channel and saves its stream until Enter is pressed. */
#include <inttypes.h>
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>

/* Runs on a library thread. A real program would queue the bytes for its decoder here. */
static void ZAFO_CALL OnStream(int32_t view, uint32_t type, const uint8_t* data, uint32_t size, void* user) {
    (void)view;
    (void)data;
    if (type == ZAFO_STREAM_DATA) *(uint64_t*)user += size;
}

static ZAFO_BOOL Record(int32_t user, int32_t channel, const char* path) {
    uint64_t received = 0;
    ZAFO_DVR_LIVEVIEW_INFO info = {0};
    info.lChannel = channel;
    info.dwLinkMode = ZAFO_LINK_TCP;
    info.dwBlocking = ZAFO_TRUE;
    const int32_t view = ZAFO_DVR_RealPlay_V40(user, &info, OnStream, &received);
    if (view == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "No live view: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
        return ZAFO_FALSE;
    }

    const ZAFO_BOOL saving = ZAFO_DVR_SaveRealData(view, path);
    if (saving) {
        /* The file is of use from its first key frame on. */
        ZAFO_DVR_MakeKeyFrame(user, channel);
        puts("Saving. Press Enter to stop.");
        getchar();
    } else {
        fprintf(stderr, "Can't save: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
    }

    /* After the stop the callback no longer runs, so its counter can be read. */
    ZAFO_DVR_StopRealPlay(view);
    printf("%" PRIu64 " bytes received\n", received);
    return saving;
}

int main(int argc, char** argv) {
    if (argc != 6) {
        fputs("usage: live_view ADDRESS PORT USER CHANNEL FILE, with the password in QUORVEX_PASSWORD\n",
              stderr);
        return 2;
    }
    ZAFO_DVR_Init();
    const int32_t user =
        ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], getenv("QUORVEX_PASSWORD"), NULL);
    if (user == ZAFO_INVALID_HANDLE) fprintf(stderr, "No login: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
    const ZAFO_BOOL ok = user != ZAFO_INVALID_HANDLE && Record(user, atoi(argv[4]), argv[5]);
    ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
