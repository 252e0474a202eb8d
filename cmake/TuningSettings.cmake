# How the library spends processor time against delay. Set them when configuring, for example
#     cmake --preset release -DQUORVEX_BATCH_WAIT_US=0
# A target that links quorvex_tuning_settings finds them as macros in "TuningSettings.h".

set(QUORVEX_BATCH_WAIT_US 1000 CACHE STRING
    "Microseconds that a wait for readiness which brought only a few events waits for more (0 to 1000, 0 for none)")
if(NOT QUORVEX_BATCH_WAIT_US MATCHES "^[0-9]+$" OR QUORVEX_BATCH_WAIT_US GREATER 1000)
    message(FATAL_ERROR "QUORVEX_BATCH_WAIT_US must be a number of microseconds from 0 to 1000")
endif()

configure_file("${CMAKE_CURRENT_LIST_DIR}/TuningSettings.h.in" generated/TuningSettings.h @ONLY)
add_library(quorvex_tuning_settings INTERFACE)
target_include_directories(quorvex_tuning_settings INTERFACE "${PROJECT_BINARY_DIR}/generated")
