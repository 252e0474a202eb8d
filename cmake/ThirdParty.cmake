# The third-party libraries, under the same names on every target: ZLIB::ZLIB, ThirdParty::minizip
# (<minizip/unzip.h>), ThirdParty::tinyxml (<tinyxml.h>, with STL strings), GTest::gtest and GTest::gtest_main.
if(WIN32)
    include(windows/ThirdParty)
    return()
endif()

find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
foreach(name IN ITEMS minizip tinyxml)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${name})
    add_library(ThirdParty::${name} ALIAS PkgConfig::${name})
endforeach()

if(QUORVEX_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
