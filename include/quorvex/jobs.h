/* Long jobs on a device's disks, and the tests that a device runs on request. Each has a handle that stays
 * valid, whatever becomes of the job, until it is closed or its user logs out. */
#ifndef QUORVEX_JOBS_H
#define QUORVEX_JOBS_H

#include <quorvex/types.h>

enum {
    /** The status of a disk expansion, fast configuration or e-mail test whose link broke or fell silent. */
    ZAFO_JOB_LINK_LOST = 400
};

#endif
