#include "support/Wine.h"

bool quorvex::UnderWine() {
    return false;
}
