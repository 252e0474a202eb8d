# The values that the library and its devices must agree on. Set them when configuring, for example
#     cmake --preset release -DQUORVEX_SCRAMBLE_MASK=01020304
# A target that links quorvex_protocol_settings finds them as macros in "ProtocolSettings.h".

# Declares a setting of hexadecimal bytes; ${name}_BYTES is its value as a C list.
function(quorvex_bytes_setting name default description)
    string(LENGTH "${default}" digits)
    set(${name} "${default}" CACHE STRING "${description} (${digits} hexadecimal digits)")
    string(REPEAT "[0-9a-fA-F]" ${digits} pattern)
    if(NOT ${name} MATCHES "^${pattern}$")
        message(FATAL_ERROR "${name} must be ${digits} hexadecimal digits")
    endif()
    string(REGEX REPLACE ".." "0x\\0, " bytes "${${name}}")
    set(${name}_BYTES "${bytes}" PARENT_SCOPE)
endfunction()

quorvex_bytes_setting(QUORVEX_LOGIN_KEY 4be2c7190a5df386e1b0c94d27a856f3
                      "Key of the encrypted login, until the application installs another")
quorvex_bytes_setting(QUORVEX_BUILTIN_ENCRYPT_KEY 907b1d2502288a400333d494c0c675aa
                      "Key of data that the library encrypts for a device")
quorvex_bytes_setting(QUORVEX_BUILTIN_DECRYPT_KEY 619b8150e4b5a2226df69a0c5a67a7c3
                      "Key with which a device that registers itself encrypts its password")
quorvex_bytes_setting(QUORVEX_FIRMWARE_KEY 00000000000000000000000000000000
                      "Key that descrambles the headers in a firmware pack")
quorvex_bytes_setting(QUORVEX_STREAM_KEY 506c61696e466c6f774d61726b657231
                      "Stream key of a login, until the application sets another")
quorvex_bytes_setting(QUORVEX_SCRAMBLE_MASK a5c3e197 "Mask over the secret fields of records, in wire order")
quorvex_bytes_setting(QUORVEX_LOGIN_HASH_MULTIPLIER f57a9cd3 "Multiplier of the oldest login form")

set(QUORVEX_LOGIN_HASH_DIGITS "kTmWbXhJpA" CACHE STRING "What the oldest login form writes for 0 to 9")
string(REPEAT "[!-~]" 10 pattern)
if(NOT QUORVEX_LOGIN_HASH_DIGITS MATCHES "^${pattern}$")
    message(FATAL_ERROR "QUORVEX_LOGIN_HASH_DIGITS must be 10 printable characters")
endif()
string(HEX "${QUORVEX_LOGIN_HASH_DIGITS}" digits)
string(REGEX REPLACE ".." "0x\\0, " QUORVEX_LOGIN_HASH_DIGITS_BYTES "${digits}")

configure_file("${CMAKE_CURRENT_LIST_DIR}/ProtocolSettings.h.in" generated/ProtocolSettings.h @ONLY)
add_library(quorvex_protocol_settings INTERFACE)
target_include_directories(quorvex_protocol_settings INTERFACE "${PROJECT_BINARY_DIR}/generated")
