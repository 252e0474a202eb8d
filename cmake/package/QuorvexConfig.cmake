# What find_package(Quorvex) reads: the target Quorvex::Quorvex.
include("${CMAKE_CURRENT_LIST_DIR}/QuorvexTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/QuorvexMicrosoftLinker.cmake" OPTIONAL)
