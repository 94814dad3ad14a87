# Parsing the standard library is half of the time that one of our files takes to compile, so it is parsed once.

set(VORBELA_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <span> <string> <typeindex> <variant> <vector> <fmt/core.h>)

# vorbela_header_set(NAME HEADERS ... USES ...): the common headers and these, for targets to REUSE_FROM.
function(vorbela_header_set name)
    cmake_parse_arguments(PARSE_ARGV 1 set "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt ${set_USES})
    target_precompile_headers(${name} PRIVATE ${VORBELA_COMMON_HEADERS} ${set_HEADERS})
endfunction()

vorbela_header_set(common-headers)
# SDL's flags change what the C library declares.
vorbela_header_set(host-headers USES PkgConfig::SDL)
