/* Downloads a recording by its name.
 *
 *     QUORVEX_PASSWORD=... download ADDRESS PORT USER RECORDING FILE
 */
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>

#ifdef _WIN32
#include <windows.h>
#define WaitASecond() Sleep(1000)
#else
#include <unistd.h>
#define WaitASecond() sleep(1)
#endif

static ZAFO_BOOL Download(int32_t user, const char* recording, const char* file) {
    const int32_t download = ZAFO_DVR_GetFileByName(user, recording, file);
    if (download == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "No download: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
        return ZAFO_FALSE;
    }
    int position = ZAFO_DVR_PlayBackControl_V40(download, ZAFO_PLAY_START, NULL, 0, NULL, NULL) ? 0 : -1;
    while (position >= 0 && position < 100) {
        printf("%d %%\n", position);
        WaitASecond();
        position = ZAFO_DVR_GetDownloadPos(download);
    }
    ZAFO_DVR_StopGetFile(download);
    puts(position == 100 ? "Done" : "The download broke off");
    return position == 100;
}

int main(int argc, char** argv) {
    const char* password = getenv("QUORVEX_PASSWORD");
    if (argc != 6 || password == NULL) {
        fputs("usage: download ADDRESS PORT USER RECORDING FILE, with the password in QUORVEX_PASSWORD\n",
              stderr);
        return 2;
    }
    ZAFO_DVR_Init();
    const int32_t user = ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], password, NULL);
    if (user == ZAFO_INVALID_HANDLE) fprintf(stderr, "No login: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
    const ZAFO_BOOL ok = user != ZAFO_INVALID_HANDLE && Download(user, argv[4], argv[5]);
    ZAFO_DVR_Cleanup();
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
