/* Arms a device and prints its alarms until Enter is pressed. */
#include <inttypes.h>
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>

static void ZAFO_CALL OnAlarm(int32_t command, const ZAFO_DVR_ALARMER_INFO* from, const void* buffer,
                              uint32_t length, void* user) {
    (void)user;
    if (command == ZAFO_MESSAGE_ALARM_V30) {
        const ZAFO_DVR_ALARM_INFO_V30* alarm = buffer;
        printf("%s: type %" PRIu32 " at input %" PRIu32 "\n", from->sDeviceAddress, alarm->dwAlarmType,
               alarm->dwInput);
    } else {
        printf("%s: message %#" PRIx32 ", %" PRIu32 " bytes\n", from->sDeviceAddress, (uint32_t)command,
               length);
    }
}

static void ZAFO_CALL OnException(uint32_t type, int32_t userId, int32_t handle, void* user) {
    (void)userId, (void)handle, (void)user;
    if (type == ZAFO_EXCEPTION_ALARM_RECONNECTING) puts("The link is lost; arming again");
    if (type == ZAFO_EXCEPTION_ALARM_RECONNECTED) puts("Armed again");
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fputs("usage: alarms ADDRESS PORT USER, with the password in QUORVEX_PASSWORD\n", stderr);
        return 2;
    }
    ZAFO_DVR_Init();
    ZAFO_DVR_SetDVRMessageCallBack_V30(OnAlarm, NULL);
    ZAFO_DVR_SetExceptionCallBack_V30(0, NULL, OnException, NULL);
    const int32_t user =
        ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], getenv("QUORVEX_PASSWORD"), NULL);
    const int32_t armed =
        user == ZAFO_INVALID_HANDLE ? ZAFO_INVALID_HANDLE : ZAFO_DVR_SetupAlarmChan_V41(user, NULL);
    if (armed == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "%s\n", ZAFO_DVR_GetErrorMsg(NULL));
    } else {
        getchar();
        ZAFO_DVR_CloseAlarmChan_V30(armed);
    }
    ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return armed == ZAFO_INVALID_HANDLE ? EXIT_FAILURE : EXIT_SUCCESS;
}
