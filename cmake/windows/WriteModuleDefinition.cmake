# cmake -DCOMPILER=... -DOUTPUT=Quorvex.def -P WriteModuleDefinition.cmake
# On 32 bits the import library needs each name with its "@N", the size of its arguments, so the names are
# taken from what the compiler makes of a program that uses them all.
include("${CMAKE_CURRENT_LIST_DIR}/../PublicFunctions.cmake")

quorvex_write_client("${OUTPUT}.c")
execute_process(COMMAND "${COMPILER}" "-I${CMAKE_CURRENT_LIST_DIR}/../../include" -S -o - "${OUTPUT}.c"
                OUTPUT_VARIABLE assembly COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "ZAFO_[A-Za-z0-9_@]+" symbols "${assembly}")
list(REMOVE_DUPLICATES symbols)
list(TRANSFORM symbols REPLACE "(.+)" "    \\1\n")
file(WRITE "${OUTPUT}" "LIBRARY Quorvex.dll\nEXPORTS\n" ${symbols})
