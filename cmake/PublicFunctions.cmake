# The names of the functions that the public headers declare, sorted. For scripts run by `cmake -P`.
function(quorvex_public_functions result)
    file(GLOB_RECURSE headers "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../include/quorvex/*.h")
    set(names)
    foreach(header IN LISTS headers)
        file(READ "${header}" text)
        string(REGEX MATCHALL "\nZAFO_API[^(;]+" declarations "${text}")
        list(TRANSFORM declarations REPLACE "^.*[^A-Za-z0-9_]" "")
        list(APPEND names ${declarations})
    endforeach()
    list(SORT names)
    set(${result} ${names} PARENT_SCOPE)
endfunction()

# Writes a C program that refers to each of those functions.
function(quorvex_write_client file)
    quorvex_public_functions(names)
    list(TRANSFORM names REPLACE "(.+)" "    (Function)\\1,\n")
    file(WRITE "${file}" "#include <quorvex/quorvex.h>\ntypedef void (*Function)(void);\n"
         "Function functions[] = {\n" ${names} "    0};\nint main(void) { return 0; }\n")
endfunction()
