# The benchmarks' own rules that a wrong figure would not show.
target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/bench/support/TurnOrder.cpp")
target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/bench")
