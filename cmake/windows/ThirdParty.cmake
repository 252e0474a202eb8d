# Debian has no MinGW packages of minizip, TinyXML and GoogleTest, so they are built from its sources.
set(QUORVEX_THIRD_PARTY_DIR "${PROJECT_BINARY_DIR}/third-party" CACHE PATH
    "Holds the sources minizip/ and tinyxml/; they are fetched when missing")
set(QUORVEX_GOOGLETEST_DIR /usr/src/googletest/googletest CACHE PATH "The source of GoogleTest")

if(NOT EXISTS "${QUORVEX_THIRD_PARTY_DIR}/minizip" OR NOT EXISTS "${QUORVEX_THIRD_PARTY_DIR}/tinyxml")
    message(STATUS "Fetching the sources of minizip and TinyXML")
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/fetch-debian-source" "${QUORVEX_THIRD_PARTY_DIR}" minizip tinyxml
                    COMMAND_ERROR_IS_FATAL ANY)
endif()

function(quorvex_third_party name folder)
    list(TRANSFORM ARGN PREPEND "${folder}/" OUTPUT_VARIABLE sources)
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
    target_include_directories(${name} SYSTEM PUBLIC "${folder}")
    # Their warnings are not ours to mend.
    target_compile_options(${name} PRIVATE -w)
endfunction()

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

quorvex_third_party(minizip "${QUORVEX_THIRD_PARTY_DIR}/minizip" ioapi.c unzip.c zip.c)
target_include_directories(minizip SYSTEM INTERFACE "${QUORVEX_THIRD_PARTY_DIR}")
target_link_libraries(minizip PUBLIC ZLIB::ZLIB)
add_library(ThirdParty::minizip ALIAS minizip)

quorvex_third_party(tinyxml "${QUORVEX_THIRD_PARTY_DIR}/tinyxml" tinyxml.cpp tinyxmlerror.cpp tinyxmlparser.cpp)
add_library(ThirdParty::tinyxml ALIAS tinyxml)

if(QUORVEX_BUILD_TESTS)
    quorvex_third_party(gtest "${QUORVEX_GOOGLETEST_DIR}" src/gtest-all.cc)
    target_include_directories(gtest SYSTEM PUBLIC "${QUORVEX_GOOGLETEST_DIR}/include")
    quorvex_third_party(gtest_main "${QUORVEX_GOOGLETEST_DIR}" src/gtest_main.cc)
    target_link_libraries(gtest_main PUBLIC gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
endif()
