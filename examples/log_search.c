/* Lists what the device's own log holds for one day.
 *
 *     QUORVEX_PASSWORD=... log_search ADDRESS PORT USER YEAR-MONTH-DAY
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

static ZAFO_BOOL ListEntries(int32_t user, const ZAFO_DVR_TIME_WORDS* from, const ZAFO_DVR_TIME_WORDS* to) {
    /* The types are the device's own codes; by time, they are not looked at. */
    const int32_t search = ZAFO_DVR_FindDVRLog_V30(user, ZAFO_LOG_SELECT_BY_TIME, 0, 0, from, to, ZAFO_FALSE);
    if (search == ZAFO_INVALID_HANDLE) {
        fprintf(stderr, "No search: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
        return ZAFO_FALSE;
    }
    int32_t status;
    do {
        ZAFO_DVR_LOG_RET_V30 entry;
        status = ZAFO_DVR_FindNextLog_V30(search, &entry);
        if (status == ZAFO_FIND_WAITING) WaitAMoment();
        if (status == ZAFO_FIND_RECORD)
            printf("%04u-%02u-%02u %02u:%02u:%02u UTC  type %u.%u  %.16s\n", (unsigned)entry.struTime.dwYear,
                   (unsigned)entry.struTime.dwMonth, (unsigned)entry.struTime.dwDay,
                   (unsigned)entry.struTime.dwHour, (unsigned)entry.struTime.dwMinute,
                   (unsigned)entry.struTime.dwSecond, (unsigned)entry.dwMajorType,
                   (unsigned)entry.dwMinorType, entry.sField32);
    } while (status == ZAFO_FIND_RECORD || status == ZAFO_FIND_WAITING);
    ZAFO_DVR_FindLogClose_V30(search);
    if (status == ZAFO_FIND_FAILED) fputs("The search broke off\n", stderr);
    if (status == ZAFO_FIND_NOTHING) puts("Nothing was logged");
    return status != ZAFO_FIND_FAILED;
}

int main(int argc, char** argv) {
    const char* password = getenv("QUORVEX_PASSWORD");
    unsigned year, month, day;
    if (argc != 5 || password == NULL || sscanf(argv[4], "%u-%u-%u", &year, &month, &day) != 3) {
        fputs("usage: log_search ADDRESS PORT USER YEAR-MONTH-DAY, with the password in QUORVEX_PASSWORD\n",
              stderr);
        return 2;
    }
    const ZAFO_DVR_TIME_WORDS from = {year, month, day, 0, 0, 0}, to = {year, month, day, 23, 59, 59};
    ZAFO_DVR_Init();
    const int32_t user = ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3], password, NULL);
    if (user == ZAFO_INVALID_HANDLE) fprintf(stderr, "No login: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
    const ZAFO_BOOL ok = user != ZAFO_INVALID_HANDLE && ListEntries(user, &from, &to);
    if (user != ZAFO_INVALID_HANDLE) ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
