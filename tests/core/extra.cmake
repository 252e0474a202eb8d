target_link_libraries(${target} PRIVATE stand_ins)
