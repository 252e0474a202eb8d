/* Starts the library and prints its version. Build it with the CMakeLists.txt beside it, or with
 *     cc first_program.c $(pkg-config --cflags --libs quorvex) */
#include <inttypes.h>
#include <quorvex/quorvex.h>
#include <stdio.h>

int main(void) {
    if (!ZAFO_DVR_Init()) {
        fprintf(stderr, "Cannot start: %s\n", ZAFO_DVR_GetErrorMsg(NULL));
        return 1;
    }
    printf("Quorvex %08" PRIx32 "\n", ZAFO_DVR_GetSDKBuildVersion());
    return ZAFO_DVR_Cleanup() ? 0 : 1;
}
