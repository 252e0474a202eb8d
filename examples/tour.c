/* A tour of the library, one step for each job. It only reads: the device is left as it was.
 *
 *     QUORVEX_PASSWORD=... tour ADDRESS PORT USER
 */
#define _POSIX_C_SOURCE 200809L
#include <inttypes.h>
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#ifdef _WIN32
#include <windows.h>
#define WaitASecond() Sleep(1000)
#define WaitAMoment() Sleep(100)
#else
#include <unistd.h>
#define WaitASecond() sleep(1)
#define WaitAMoment() nanosleep(&(struct timespec){.tv_nsec = 100000000}, NULL)
#endif

typedef struct Tour {
    int32_t user;
    ZAFO_DVR_DEVICE_INFO device;
} Tour;

/* Reports the call that has just failed on this thread. */
static ZAFO_BOOL Failed(const char* what) {
    int32_t code = 0;
    const char* text = ZAFO_DVR_GetErrorMsg(&code);
    fprintf(stderr, "%s failed: error %" PRId32 ", %s\n", what, code, text);
    return ZAFO_FALSE;
}

static ZAFO_BOOL ShowDevice(const Tour* tour) {
    const ZAFO_DVR_DEVICE_INFO* device = &tour->device;
    /* A text field has no terminator when it is full. */
    printf("  serial number  %.*s\n", (int)sizeof device->sSerialNumber, device->sSerialNumber);
    printf("  type           %d\n", device->wDeviceType);
    printf("  channels       %d, numbered from %d\n", device->byChannelCount, device->byFirstChannel);
    return ZAFO_TRUE;
}

static void ZAFO_CALL PrintAlarm(int32_t command, const ZAFO_DVR_ALARMER_INFO* from, const void* buffer,
                                 uint32_t length, void* user) {
    (void)buffer;
    (void)user;
    printf("  message %#" PRIx32 " from %s, %" PRIu32 " bytes\n", (uint32_t)command, from->sDeviceAddress,
           length);
}

static ZAFO_BOOL ShowAlarms(const Tour* tour) {
    ZAFO_DVR_SetDVRMessageCallBack_V30(PrintAlarm, NULL);
    const int32_t armed = ZAFO_DVR_SetupAlarmChan_V41(tour->user, NULL);
    if (armed == ZAFO_INVALID_HANDLE) return Failed("Arming");
    WaitASecond();
    return ZAFO_DVR_CloseAlarmChan_V30(armed) || Failed("Closing the armed link");
}

static ZAFO_BOOL ShowNetwork(const Tour* tour) {
    ZAFO_DVR_NET_CFG network;
    uint32_t returned = 0;
    if (!ZAFO_DVR_GetDVRConfig(tour->user, ZAFO_CFG_GET_NETWORK, 0, &network, sizeof network, &returned)) {
        return Failed("Reading the network settings");
    }
    const ZAFO_DVR_NET_INTERFACE* first = &network.struInterface[0];
    const uint8_t* mac = first->byHardwareAddress;
    printf("  addresses      %s, %s\n", first->struAddress1.sIPv4, first->struAddress2.sIPv4);
    printf("  hardware       %02x:%02x:%02x:%02x:%02x:%02x\n", mac[0], mac[1], mac[2], mac[3], mac[4],
           mac[5]);
    printf("  multicast      %s\n", network.struMulticastAddress.sIPv4);
    return ZAFO_TRUE;
}

static void ZAFO_CALL CountBytes(int32_t view, uint32_t type, const uint8_t* data, uint32_t size,
                                 void* user) {
    (void)view;
    (void)data;
    if (type == ZAFO_STREAM_DATA) *(uint64_t*)user += size;
}

static ZAFO_BOOL ShowLiveView(const Tour* tour) {
    uint64_t received = 0;
    ZAFO_DVR_LIVEVIEW_INFO info = {0};
    info.lChannel = tour->device.byFirstChannel;
    info.dwBlocking = ZAFO_TRUE;
    const int32_t view = ZAFO_DVR_RealPlay_V40(tour->user, &info, CountBytes, &received);
    if (view == ZAFO_INVALID_HANDLE) return Failed("Starting the live view");
    WaitASecond();
    if (!ZAFO_DVR_StopRealPlay(view)) return Failed("Stopping the live view");
    printf("  channel %-6" PRId32 " %" PRIu64 " bytes in a second\n", info.lChannel, received);
    return ZAFO_TRUE;
}

/* Download times are the device's own clock, taken here as this computer's local time; the simulated device
 * gives the same bytes for any span. */
static ZAFO_DVR_TIME_WORDS SecondsAgo(int seconds) {
    const time_t then = time(NULL) - seconds;
    const struct tm* local = localtime(&then);
    const ZAFO_DVR_TIME_WORDS words = {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
                                       local->tm_hour,        local->tm_min,     local->tm_sec};
    return words;
}

/* The span asked for is local time; the times found come back in UTC. File types are the device's own; the
 * simulated device takes 0xFF for every type, so that none is left out. */
static ZAFO_BOOL ShowSearch(const Tour* tour) {
    const ZAFO_DVR_FILE_SEARCH_COND cond = {.dwChannel = tour->device.byFirstChannel,
                                            .dwFileType = 0xFF,
                                            .struStartTime = {2024, 1, 1, 0, 0, 0},
                                            .struStopTime = {2024, 1, 2, 0, 0, 0}};
    const int32_t search = ZAFO_DVR_FindFile_V30(tour->user, &cond);
    if (search == ZAFO_INVALID_HANDLE) return Failed("Starting the search");
    int32_t status;
    do {
        ZAFO_DVR_FILE_SEARCH_RET_V30 file;
        status = ZAFO_DVR_FindNextFile_V30(search, &file);
        if (status == ZAFO_FIND_WAITING) WaitAMoment();
        if (status == ZAFO_FIND_RECORD)
            printf("  %-14s from %02" PRIu32 ":%02" PRIu32 " UTC, %" PRIu32 " bytes\n", file.sFileName,
                   file.struStartTime.dwHour, file.struStartTime.dwMinute, file.dwFileSize);
    } while (status == ZAFO_FIND_RECORD || status == ZAFO_FIND_WAITING);
    ZAFO_DVR_FindClose_V30(search);
    if (status == ZAFO_FIND_END || status == ZAFO_FIND_NOTHING) return ZAFO_TRUE;
    puts("  the search broke off");
    return ZAFO_FALSE;
}

static ZAFO_BOOL ShowDownload(const Tour* tour) {
    const char* file = "quorvex-tour.tmp";
    const ZAFO_DVR_TIME_WORDS from = SecondsAgo(70), to = SecondsAgo(60);
    const int32_t download =
        ZAFO_DVR_GetFileByTime(tour->user, tour->device.byFirstChannel, &from, &to, file);
    if (download == ZAFO_INVALID_HANDLE) return Failed("Starting the download");
    int32_t position = ZAFO_DVR_PlayBackControl_V40(download, ZAFO_PLAY_START, NULL, 0, NULL, NULL) ? 0 : -1;
    printf("  ten seconds   ");
    while (position >= 0 && position < 100) {
        printf(" %" PRId32 " %% ...", position);
        fflush(stdout);
        WaitASecond();
        position = ZAFO_DVR_GetDownloadPos(download);
    }
    puts(position == 100 ? " done" : " broke off");
    ZAFO_DVR_StopGetFile(download);
    remove(file);
    return position == 100;
}

static const struct {
    const char* title;
    ZAFO_BOOL (*run)(const Tour* tour);
} kSteps[] = {
    {"Device", ShowDevice},      {"Alarms", ShowAlarms}, {"Network", ShowNetwork},
    {"Live view", ShowLiveView}, {"Search", ShowSearch}, {"Download", ShowDownload},
};

static ZAFO_BOOL Visit(const char* address, uint16_t port, const char* userName, const char* password) {
    Tour tour;
    tour.user = ZAFO_DVR_Login_V30(address, port, userName, password, &tour.device);
    if (tour.user == ZAFO_INVALID_HANDLE) return Failed("Logging in");
    printf("Logged in to %s port %d as %s\n", address, port, userName);

    ZAFO_BOOL ok = ZAFO_TRUE;
    for (size_t i = 0; ok && i < sizeof kSteps / sizeof kSteps[0]; ++i) {
        printf("\n%s\n", kSteps[i].title);
        ok = kSteps[i].run(&tour);
    }

    if (!ZAFO_DVR_Logout_V30(tour.user)) return Failed("Logging out");
    printf("\nLogged out\n");
    return ok;
}

/* 0 when the text is no port number. */
static uint16_t ParsePort(const char* text) {
    char* end = NULL;
    const unsigned long port = strtoul(text, &end, 10);
    return *end == '\0' && port <= UINT16_MAX ? (uint16_t)port : 0;
}

int main(int argc, char** argv) {
    const char* password = getenv("QUORVEX_PASSWORD");
    if (argc != 4 || ParsePort(argv[2]) == 0 || password == NULL) {
        fputs("usage: tour ADDRESS PORT USER, with the password in QUORVEX_PASSWORD\n", stderr);
        return 2;
    }
    if (!ZAFO_DVR_Init()) {
        Failed("Starting the library");
        return EXIT_FAILURE;
    }
    const ZAFO_BOOL ok = Visit(argv[1], ParsePort(argv[2]), argv[3], password);
    ZAFO_DVR_Cleanup();
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
