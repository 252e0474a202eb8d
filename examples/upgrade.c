/* Sends a firmware file to a device and follows the upgrade to its end. */
#define _POSIX_C_SOURCE 200809L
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

enum { kPatienceSeconds = 30 * 60 };

/* Returns the last ZAFO_UPGRADE_STATE. */
static int32_t Follow(int32_t upgrade) {
    int32_t state = ZAFO_UPGRADE_RUNNING;
    for (int seconds = 0; state == ZAFO_UPGRADE_RUNNING && seconds < kPatienceSeconds; ++seconds) {
        WaitASecond();
        state = ZAFO_DVR_GetUpgradeState(upgrade);
        printf("%d %%\n", (int)ZAFO_DVR_GetUpgradeProgress(upgrade));
    }
    return state;
}

int main(int argc, char** argv) {
    if (argc != 5) {
        fputs("usage: upgrade ADDRESS PORT USER FILE, with the password in QUORVEX_PASSWORD\n", stderr);
        return 2;
    }
    ZAFO_DVR_Init();
    const int32_t user =
        ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], getenv("QUORVEX_PASSWORD"), NULL);
    const int32_t upgrade =
        user == ZAFO_INVALID_HANDLE ? ZAFO_INVALID_HANDLE : ZAFO_DVR_Upgrade(user, argv[4]);
    int32_t state = ZAFO_UPGRADE_FAILED;
    if (upgrade == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "%s\n", ZAFO_DVR_GetErrorMsg(NULL));
    } else {
        state = Follow(upgrade);
        if (state != ZAFO_UPGRADE_FINISHED) fprintf(stderr, "The upgrade ended in state %d.\n", (int)state);
        ZAFO_DVR_CloseUpgradeHandle(upgrade);
    }
    ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return state == ZAFO_UPGRADE_FINISHED ? EXIT_SUCCESS : EXIT_FAILURE;
}
