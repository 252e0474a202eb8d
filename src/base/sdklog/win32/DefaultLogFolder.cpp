#include "base/sdklog/DefaultLogFolder.h"

const char* const quorvex::kDefaultLogFolder = "c:/sdklog/";
