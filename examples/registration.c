/* Accepts devices that register themselves, and prints their alarms until Enter is pressed. */
#include <inttypes.h>
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char* g_password;
static ZAFO_DVR_PUSH_ALARM_REQUEST g_here;

static int32_t ZAFO_CALL OnRegister(int32_t userId, const ZAFO_DVR_PUSH_DEVICE_INFO* device,
                                    ZAFO_DVR_PUSH_HEARTBEAT_PARAM* heartbeat, void* user) {
    (void)heartbeat, (void)user;
    if (device->byLogon) return strncmp(device->sPassword, g_password, sizeof device->sPassword) != 0;
    printf("%.32s is gone\n", device->sDeviceID);
    ZAFO_DVR_Logout_V30(userId);
    return 0;
}

static void ZAFO_CALL OnException(uint32_t type, int32_t userId, int32_t handle, void* user) {
    (void)handle, (void)user;
    if (type != ZAFO_EXCEPTION_DEVICE_REGISTERED) return;
    printf("User %" PRId32 " has registered\n", userId);
    if (!ZAFO_DVR_AlarmSetupRequest(userId, &g_here)) fprintf(stderr, "%s\n", ZAFO_DVR_GetErrorMsg(NULL));
}

static int32_t ZAFO_CALL OnAlarmLink(int32_t userId, int32_t handle, void* user) {
    (void)userId, (void)handle, (void)user;
    return 0;
}

static void ZAFO_CALL OnAlarm(int32_t command, const ZAFO_DVR_ALARMER_INFO* from, const void* buffer,
                              uint32_t length, void* user) {
    (void)buffer, (void)length, (void)user;
    printf("User %" PRId32 ": message %#" PRIx32 "\n", from->lUserID, (uint32_t)command);
}

int main(int argc, char** argv) {
    g_password = getenv("QUORVEX_PASSWORD");
    if (argc != 3 || !g_password) {
        fputs("usage: registration LOCAL_IPV4 PORT, with the devices' password in QUORVEX_PASSWORD\n",
              stderr);
        return 2;
    }
    snprintf(g_here.struAddress.sIPv4, sizeof g_here.struAddress.sIPv4, "%s", argv[1]);
    g_here.wPort = (uint16_t)atoi(argv[2]);

    ZAFO_DVR_Init();
    ZAFO_DVR_SetRegisterCallBack(OnRegister, NULL);
    ZAFO_DVR_SetExceptionCallBack_V30(0, NULL, OnException, NULL);
    ZAFO_DVR_SetAlarmSetupResponseCallBack(OnAlarmLink, NULL);
    ZAFO_DVR_SetDVRMessageCallBack_V30(OnAlarm, NULL);
    const int32_t server = ZAFO_DVR_StartServer(argv[1], g_here.wPort, ZAFO_SERVER_TCP);
    if (server == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "%s\n", ZAFO_DVR_GetErrorMsg(NULL));
    } else {
        printf("Listening on %s port %s. Press Enter to stop.\n", argv[1], argv[2]);
        getchar();
    }
    ZAFO_DVR_Cleanup();
    return server == ZAFO_INVALID_HANDLE ? EXIT_FAILURE : EXIT_SUCCESS;
}
