# Compiles each public header alone, as strict C99 and as C++.
file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/include/quorvex"
     "${PROJECT_SOURCE_DIR}/include/quorvex/*.h")
list(APPEND headers version.h)
add_library(public_header_check OBJECT)
foreach(header IN LISTS headers)
    foreach(language c cpp)
        set(source "${CMAKE_CURRENT_BINARY_DIR}/header_check/${header}.${language}")
        file(CONFIGURE OUTPUT "${source}" CONTENT "#include <quorvex/${header}>\ntypedef int NotEmpty;\n")
        target_sources(public_header_check PRIVATE "${source}")
    endforeach()
endforeach()
target_include_directories(public_header_check PRIVATE "${PROJECT_SOURCE_DIR}/include" "${QUORVEX_GENERATED_INCLUDE}")
target_compile_options(public_header_check PRIVATE -pedantic-errors $<$<COMPILE_LANGUAGE:C>:-Wstrict-prototypes>)
set_target_properties(public_header_check PROPERTIES C_EXTENSIONS OFF CXX_STANDARD 11)

# And that each export's comment says what the text alone can show it must, and names each argument. Once,
# on the build machine.
if(NOT CMAKE_CROSSCOMPILING)
    find_package(Python3 COMPONENTS Interpreter REQUIRED)
    add_test(NAME package.HeaderComments
             COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/check_header_comments.py" --arguments
                     "${PROJECT_SOURCE_DIR}/include/quorvex")
endif()
