if(NOT WIN32)
    find_package(OpenSSL REQUIRED)
    target_link_libraries(${target} PRIVATE OpenSSL::Crypto)
endif()
