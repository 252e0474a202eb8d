# The public header of the version, made from project()'s, which is the one place that holds it.
set(QUORVEX_GENERATED_INCLUDE "${PROJECT_BINARY_DIR}/include")
configure_file("${PROJECT_SOURCE_DIR}/include/quorvex/version.h.in" "${QUORVEX_GENERATED_INCLUDE}/quorvex/version.h"
               @ONLY)
