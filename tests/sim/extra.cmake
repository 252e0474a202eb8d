target_link_libraries(${target} PRIVATE quorvex_sim_families)
