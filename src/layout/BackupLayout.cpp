#include <quorvex/backup.h>

static_assert(sizeof(ZAFO_DVR_BACKUP_FILE) == 188);
static_assert(sizeof(ZAFO_DVR_BACKUP_NAME_COND) == 3832);
static_assert(sizeof(ZAFO_DVR_BACKUP_TIME_COND) == 120);
static_assert(sizeof(ZAFO_DVR_BACKUP_PICTURE_COND) == 8276);
static_assert(sizeof(ZAFO_DVR_INQUEST_RESUME_ENTRY) == 80);
static_assert(sizeof(ZAFO_DVR_INQUEST_RESUME_COND) == 364);
static_assert(sizeof(ZAFO_DVR_BACKUP_KIND5_COND) == 196);
