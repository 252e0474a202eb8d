/* Logs in in the background: the call returns a user ID at once, and a callback reports how the login ended.
 *
 *     QUORVEX_PASSWORD=... async_login ADDRESS PORT USER
 */
#define _POSIX_C_SOURCE 200809L
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <windows.h>
#define WaitAMoment() Sleep(100)
#else
#include <time.h>
#define WaitAMoment() nanosleep(&(struct timespec){.tv_nsec = 100000000}, NULL)
#endif

enum { kPatienceMoments = 300 };

typedef struct Outcome {
    volatile int ended;
    volatile uint32_t result;
    volatile uint32_t error;
    volatile int channels;
} Outcome;

/* On a library thread. The device's information is valid only until this returns. */
static void ZAFO_CALL OnLogin(int32_t user, uint32_t result, ZAFO_DVR_DEVICE_INFO* device, void* context) {
    Outcome* outcome = context;
    (void)user;
    outcome->error = result ? ZAFO_ERR_NONE : ZAFO_DVR_GetLastError();
    if (device) outcome->channels = device->byChannelCount;
    outcome->result = result;
    outcome->ended = 1;
}

int main(int argc, char** argv) {
    const char* password = getenv("QUORVEX_PASSWORD");
    if (argc != 4 || password == NULL || strlen(argv[1]) >= 129 || strlen(argv[3]) >= 64 ||
        strlen(password) >= 64) {
        fputs("usage: async_login ADDRESS PORT USER, with the password in QUORVEX_PASSWORD\n", stderr);
        return 2;
    }
    Outcome outcome = {0, 0, 0, 0};
    ZAFO_DVR_LOGIN_INFO login;
    memset(&login, 0, sizeof login);
    strcpy(login.sDeviceAddress, argv[1]);
    login.wPort = (uint16_t)atoi(argv[2]);
    strcpy(login.sUserName, argv[3]);
    strcpy(login.sPassword, password);
    login.cbLoginResult = OnLogin;
    login.pUser = &outcome;
    login.dwAsynchronous = 1;

    ZAFO_DVR_Init();
    const int32_t user = ZAFO_DVR_Login_V40(&login, NULL);
    if (user == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "No login: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
        ZAFO_DVR_Cleanup();
        return EXIT_FAILURE;
    }
    printf("user %d reserved; the program goes on while the login runs\n", (int)user);
    for (int moment = 0; !outcome.ended && moment < kPatienceMoments; ++moment)
        WaitAMoment();
    if (outcome.result) {
        printf("logged in: %d channels\n", outcome.channels);
    } else if (outcome.ended) {
        fprintf(stderr, "The login failed: error %u\n", (unsigned)outcome.error);
    } else {
        fputs("The login did not end\n", stderr);
    }
    /* A failed one keeps its ID reserved until it is logged out too. */
    ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return outcome.result ? EXIT_SUCCESS : EXIT_FAILURE;
}
