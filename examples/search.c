/* Lists the recordings of a channel on one day, of one file type (the device's own code; the simulated
 * device takes 255 for every type).
 *
 *     QUORVEX_PASSWORD=... search ADDRESS PORT USER CHANNEL YEAR-MONTH-DAY FILE_TYPE
 */
#define _POSIX_C_SOURCE 200809L
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>

#ifdef _WIN32
#include <windows.h>
#define WaitAMoment() Sleep(100)
#else
#include <time.h>
#define WaitAMoment() nanosleep(&(struct timespec){.tv_nsec = 100000000}, NULL)
#endif

static ZAFO_BOOL ListRecordings(int32_t user, ZAFO_DVR_FILE_SEARCH_COND_V40* cond) {
    const int32_t search = ZAFO_DVR_FindFile_V40(user, cond);
    if (search == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "No search: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
        return ZAFO_FALSE;
    }
    int32_t status;
    int count = 0;
    do {
        ZAFO_DVR_FILE_SEARCH_RET_V40 file;
        status = ZAFO_DVR_FindNextFile_V40(search, &file);
        if (status == ZAFO_FIND_WAITING) WaitAMoment();
        if (status == ZAFO_FIND_RECORD) {
            ++count;
            printf("%.100s  %02u:%02u to %02u:%02u UTC  %u bytes\n", file.sFileName,
                   (unsigned)file.struStartTime.dwHour, (unsigned)file.struStartTime.dwMinute,
                   (unsigned)file.struStopTime.dwHour, (unsigned)file.struStopTime.dwMinute,
                   (unsigned)file.dwFileSize);
        }
    } while (status == ZAFO_FIND_RECORD || status == ZAFO_FIND_WAITING);
    ZAFO_DVR_FindClose_V30(search);
    if (status == ZAFO_FIND_FAILED) {
        fputs("The search broke off\n", stderr);
        return ZAFO_FALSE;
    }
    printf("%d found\n", count);
    return ZAFO_TRUE;
}

int main(int argc, char** argv) {
    const char* password = getenv("QUORVEX_PASSWORD");
    unsigned year, month, day;
    if (argc != 7 || password == NULL || sscanf(argv[5], "%u-%u-%u", &year, &month, &day) != 3) {
        fputs(
            "usage: search ADDRESS PORT USER CHANNEL YEAR-MONTH-DAY FILE_TYPE, with the password in "
            "QUORVEX_PASSWORD\n",
            stderr);
        return 2;
    }
    ZAFO_DVR_FILE_SEARCH_COND_V40 cond = {0};
    cond.dwChannel = (uint32_t)atoi(argv[4]);
    cond.dwFileType = (uint32_t)atoi(argv[6]);
    /* The span is this computer's local time. */
    cond.struStartTime = (ZAFO_DVR_TIME_WORDS){year, month, day, 0, 0, 0};
    cond.struStopTime = (ZAFO_DVR_TIME_WORDS){year, month, day, 23, 59, 59};

    ZAFO_DVR_Init();
    const int32_t user = ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], password, NULL);
    if (user == ZAFO_INVALID_HANDLE) fprintf(stderr, "No login: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
    const ZAFO_BOOL ok = user != ZAFO_INVALID_HANDLE && ListRecordings(user, &cond);
    if (user != ZAFO_INVALID_HANDLE) ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
