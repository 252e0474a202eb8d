/* Talks with a device through this computer's microphone and speaker, until Enter is pressed. */
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>

/* The default is the intercom library, which is a separate product. */
static void UseSystemSoundDevices(void) {
    ZAFO_DVR_LOCAL_SETTINGS settings;
    ZAFO_DVR_GetSDKLocalConfig(&settings);
    settings.byWaveAudio = 1;
    ZAFO_DVR_SetSDKLocalConfig(&settings);
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fputs("usage: talk ADDRESS PORT USER, with the password in QUORVEX_PASSWORD\n", stderr);
        return 2;
    }
    ZAFO_DVR_Init();
    UseSystemSoundDevices();
    const int32_t user =
        ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], getenv("QUORVEX_PASSWORD"), NULL);
    const int32_t talk = user == ZAFO_INVALID_HANDLE
                             ? ZAFO_INVALID_HANDLE
                             : ZAFO_DVR_StartVoiceCom_V30(user, 1, ZAFO_FALSE, NULL, NULL);
    if (talk == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "%s\n", ZAFO_DVR_GetErrorMsg(NULL));
    } else {
        puts("Talking. Press Enter to hang up.");
        getchar();
        ZAFO_DVR_StopVoiceCom(talk);
    }
    ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return talk == ZAFO_INVALID_HANDLE ? EXIT_FAILURE : EXIT_SUCCESS;
}
