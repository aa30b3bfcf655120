# How a folder becomes a target.

set(PELLAMOR_CONTENT_DIR ${PROJECT_SOURCE_DIR}/build/content)
set(PELLAMOR_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)

# Sets `variable` to every source file under `folder` but the programs' entry points.
function(pellamor_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A static library of all the sources under `folder`.
function(pellamor_library name folder)
    pellamor_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${PELLAMOR_STANDARD_HEADERS})
endfunction()
