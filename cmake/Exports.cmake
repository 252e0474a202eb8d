# Makes a shared library export the public functions and nothing else.
function(quorvex_limit_exports target)
    if(NOT WIN32)
        set(exports "${PROJECT_SOURCE_DIR}/src/export/exports.map")
        target_link_options(${target} PRIVATE "LINKER:--version-script=${exports}")
        set_target_properties(${target} PROPERTIES LINK_DEPENDS "${exports}")
        return()
    endif()

    set(definition "${CMAKE_CURRENT_BINARY_DIR}/${target}.def")
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows/WriteModuleDefinition.cmake")
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/include/quorvex/*.h")
    add_custom_command(OUTPUT "${definition}" DEPENDS ${headers} "${script}" VERBATIM
                       COMMAND "${CMAKE_COMMAND}" "-DCOMPILER=${CMAKE_C_COMPILER}" "-DOUTPUT=${definition}" -P "${script}")
    target_sources(${target} PRIVATE "${definition}")
    # The linker's own import library lacks the "@N" by which a 32-bit program refers to a function. dlltool
    # names the members after the path of its output, so that path is relative: no build folder is installed.
    add_custom_command(TARGET ${target} POST_BUILD VERBATIM WORKING_DIRECTORY "$<TARGET_LINKER_FILE_DIR:${target}>"
                       COMMAND "${CMAKE_DLLTOOL}" --kill-at --input-def "${definition}"
                               --output-lib "$<TARGET_LINKER_FILE_NAME:${target}>")
    # Microsoft's linker wants short import members: GNU dlltool's full objects fail a /SAFESEH link.
    find_program(QUORVEX_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-19 llvm-dlltool-14
                 DOC "Makes Quorvex.lib, the import library for Microsoft's linker")
    if(NOT QUORVEX_LLVM_DLLTOOL)
        message(FATAL_ERROR "llvm-dlltool is missing; on Debian: apt-get install llvm")
    endif()
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(machine i386)
    else()
        set(machine i386:x86-64)
    endif()
    add_custom_command(TARGET ${target} POST_BUILD VERBATIM
                       COMMAND "${QUORVEX_LLVM_DLLTOOL}" -m ${machine} -k -d "${definition}"
                               -l "$<TARGET_FILE_DIR:${target}>/${target}.lib")
    set_target_properties(${target} PROPERTIES QUORVEX_DEFINITION "${definition}")
endfunction()
