# Collects the sources below the given folders. A folder named posix/ or win32/ is compiled only
# for that platform, which is how the project chooses between operating systems.
function(quorvex_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${patterns})
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "(^|/)posix/")
    else()
        list(FILTER sources EXCLUDE REGEX "(^|/)win32/")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
