# The third-party libraries, under the same names on every target: ZLIB::ZLIB, ThirdParty::minizip
# (<minizip/unzip.h>) and ThirdParty::tinyxml (<tinyxml.h>, with STL strings).
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
foreach(name IN ITEMS minizip tinyxml)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${name})
    add_library(ThirdParty::${name} ALIAS PkgConfig::${name})
endforeach()
