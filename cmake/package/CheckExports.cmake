# cmake -DLIBRARY=... -DNM=... -DOBJDUMP=... [-DIMPORT_LIBRARY=... -DCOMPILER=... -DPOINTER_SIZE=...
#       -DMSVC_IMPORT_LIBRARY=... -DCLANG=... [-DEMULATOR=...]] -P CheckExports.cmake
# Fails unless the library exports exactly the functions of the public headers.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../PublicFunctions.cmake")
quorvex_public_functions(declared)

# What the first group of `pattern` matches in each line that a command prints.
function(read_names result pattern)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "${pattern}" lines "${output}")
    list(TRANSFORM lines REPLACE "${pattern}" "\\1")
    set(${result} ${lines} PARENT_SCOPE)
endfunction()

function(expect_declared what)
    set(missing ${declared})
    set(extra ${ARGN})
    list(REMOVE_ITEM missing ${ARGN} "")
    list(REMOVE_ITEM extra ${declared} "")
    if(missing OR extra OR NOT declared)
        message(SEND_ERROR "${what} differ from the public headers.\nMissing: ${missing}\nNot declared: ${extra}")
    endif()
endfunction()

if(NOT IMPORT_LIBRARY)
    read_names(exported "[0-9a-f]+ . ([^\n]+)" "${NM}" --dynamic --defined-only "${LIBRARY}")
    expect_declared("The exports" ${exported})
    return()
endif()

read_names(exported "\t\\[ *[0-9]+\\] ([^ \n]+)\n" "${OBJDUMP}" -p "${LIBRARY}")
expect_declared("The exports" ${exported})

read_names(needed "DLL Name: ([^\n]+)" "${OBJDUMP}" -p "${LIBRARY}")
list(TRANSFORM needed TOLOWER)
list(FILTER needed EXCLUDE REGEX "^(advapi32|bcrypt|iphlpapi|kernel32|msvcrt|mswsock|user32|winmm|ws2_32)\\.dll$")
if(needed)
    message(SEND_ERROR "The library needs DLLs that are not part of Windows: ${needed}")
endif()

if(POINTER_SIZE EQUAL 4)
    read_names(stdcall " T _([A-Za-z0-9_]+)@[0-9]+" "${NM}" "${IMPORT_LIBRARY}")
    expect_declared("The __stdcall functions" ${stdcall})
endif()

# A program linked with the import library must ask the DLL for the same plain names.
quorvex_write_client(client.c)
execute_process(COMMAND "${COMPILER}" "-I${CMAKE_CURRENT_LIST_DIR}/../../include" client.c "${IMPORT_LIBRARY}"
                        -Wl,--disable-stdcall-fixup -o client.exe COMMAND_ERROR_IS_FATAL ANY)
read_names(imported "[0-9]+  (_?ZAFO_[^ \n]+)" "${OBJDUMP}" -p client.exe)
expect_declared("The imports of a client" ${imported})

# A program built for Microsoft's C runtime and linked by lld-link with Quorvex.lib, as Microsoft's linker would.
# It needs no C library, so none of Microsoft's files are needed.
if(NOT CLANG)
    message(FATAL_ERROR "clang and lld are needed to check Quorvex.lib: ./dev build installs them")
endif()
if(POINTER_SIZE EQUAL 4)
    set(triple i686-pc-windows-msvc)
else()
    set(triple x86_64-pc-windows-msvc)
endif()
execute_process(COMMAND "${CLANG}" --target=${triple} -ffreestanding -nostdlib -fuse-ld=lld
                        "-I${CMAKE_CURRENT_LIST_DIR}/../../include" client.c "${MSVC_IMPORT_LIBRARY}"
                        -Wl,/entry:main -Wl,/subsystem:console -o msvc-client.exe COMMAND_ERROR_IS_FATAL ANY)
read_names(imported "[0-9]+  (_?ZAFO_[^ \n]+)" "${OBJDUMP}" -p msvc-client.exe)
expect_declared("The imports of a client linked with Quorvex.lib" ${imported})
if(EMULATOR)
    # The loader must find each of them in the DLL. Wine only warns of a missing one, so its warnings are read.
    get_filename_component(folder "${LIBRARY}" DIRECTORY)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "WINEPATH=${folder}" "WINEDEBUG=-all,warn+module" ${EMULATOR}
                            msvc-client.exe
                    RESULT_VARIABLE status ERROR_VARIABLE loader_warnings)
    string(REGEX MATCHALL "No implementation for [^ ]+" unresolved "${loader_warnings}")
    if(NOT status EQUAL 0 OR unresolved)
        message(SEND_ERROR "A client linked with Quorvex.lib does not start (${status}): ${unresolved}")
    endif()
endif()
