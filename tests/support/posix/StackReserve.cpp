#include "support/StackReserve.h"

#include <pthread.h>

namespace quorvex::test {

size_t StackReserveOfThisThread() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    size_t size = 0;
    pthread_attr_getstacksize(&attributes, &size);
    pthread_attr_destroy(&attributes);
    return size;
}

bool StackReserveIsExact() {
    return false;
}

}  // namespace quorvex::test
