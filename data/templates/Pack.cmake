# usage: cmake -DARCHIVE=path/LocalXml.zip -P Pack.cmake
# Zips the XML files of this folder, with each <?include NAME?> replaced by the file fragments/NAME.
cmake_minimum_required(VERSION 3.25)

get_filename_component(archive "${ARCHIVE}" ABSOLUTE)
set(staging "${archive}.members")
file(GLOB members RELATIVE "${CMAKE_CURRENT_LIST_DIR}" "${CMAKE_CURRENT_LIST_DIR}/*.xml")

foreach(member IN LISTS members)
    file(READ "${CMAKE_CURRENT_LIST_DIR}/${member}" text)
    while(text MATCHES "<\\?include ([^?]+)\\?>")
        file(READ "${CMAKE_CURRENT_LIST_DIR}/fragments/${CMAKE_MATCH_1}" fragment)
        string(REPLACE "${CMAKE_MATCH_0}" "${fragment}" text "${text}")
    endwhile()
    file(WRITE "${staging}/${member}" "${text}")
endforeach()

# A fixed time keeps the archive the same from build to build.
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${archive}" --format=zip --mtime=2000-01-01 ${members}
                WORKING_DIRECTORY "${staging}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${staging}")
