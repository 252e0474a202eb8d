/* Moves a camera for a second and stops it. The movement is the device's own code.
 *
 *     QUORVEX_PASSWORD=... ptz ADDRESS PORT USER CHANNEL MOVEMENT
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

enum { kStart = 0, kStop = 1 };

static ZAFO_BOOL Failed(const char* what) {
    fprintf(stderr, "%s failed: %s\n", what, ZAFO_DVR_GetErrorMsg(NULL));
    return ZAFO_FALSE;
}

/* Without a live view; ZAFO_DVR_PTZControl does the same through a live view's handle. */
static ZAFO_BOOL Move(int32_t user, int32_t channel, uint32_t movement) {
    if (!ZAFO_DVR_PTZControl_Other(user, channel, movement, kStart)) return Failed("Starting the movement");
    puts("moving");
    WaitASecond();
    if (!ZAFO_DVR_PTZControl_Other(user, channel, movement, kStop)) return Failed("Stopping the movement");
    puts("stopped");
    return ZAFO_TRUE;
}

int main(int argc, char** argv) {
    const char* password = getenv("QUORVEX_PASSWORD");
    if (argc != 6 || password == NULL) {
        fputs("usage: ptz ADDRESS PORT USER CHANNEL MOVEMENT, with the password in QUORVEX_PASSWORD\n",
              stderr);
        return 2;
    }
    ZAFO_DVR_Init();
    const int32_t user = ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], password, NULL);
    if (user == ZAFO_INVALID_HANDLE) fprintf(stderr, "No login: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
    const ZAFO_BOOL ok = user != ZAFO_INVALID_HANDLE &&
                         Move(user, (int32_t)atoi(argv[4]), (uint32_t)strtoul(argv[5], NULL, 0));
    if (user != ZAFO_INVALID_HANDLE) ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
