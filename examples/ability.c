/* Asks a device what it can do, and prints its answer, which is XML.
 *
 *     QUORVEX_PASSWORD=... ability ADDRESS PORT USER
 */
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>

enum { kAnswerSize = 64 * 1024 };

static ZAFO_BOOL ShowAbility(int32_t user) {
    /* One byte more than the library may fill, so that the answer ends in a terminator. */
    char* answer = calloc(kAnswerSize + 1, 1);
    if (answer == NULL) return ZAFO_FALSE;
    const ZAFO_BOOL ok = ZAFO_DVR_GetDeviceAbility(user, ZAFO_ABILITY_BASIC, NULL, 0, answer, kAnswerSize);
    if (ok) {
        puts(answer);
    } else {
        fprintf(stderr, "No answer: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
    }
    free(answer);
    return ok;
}

int main(int argc, char** argv) {
    const char* password = getenv("QUORVEX_PASSWORD");
    if (argc != 4 || password == NULL) {
        fputs("usage: ability ADDRESS PORT USER, with the password in QUORVEX_PASSWORD\n", stderr);
        return 2;
    }
    ZAFO_DVR_Init();
    const int32_t user = ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], password, NULL);
    if (user == ZAFO_INVALID_HANDLE) fprintf(stderr, "No login: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
    const ZAFO_BOOL ok = user != ZAFO_INVALID_HANDLE && ShowAbility(user);
    if (user != ZAFO_INVALID_HANDLE) ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
