#include "support/Wine.h"

bool quorvex::test::UnderWine() {
    return false;
}
