if(NOT WIN32)
    target_link_libraries(${target} PRIVATE spandsp)
endif()
