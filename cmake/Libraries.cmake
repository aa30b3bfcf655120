# Everything that we did not write. scripts/packages.txt names the packages that hold these.

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(Http REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET libzip spng libjpeg zlib)
pkg_check_modules(Baking REQUIRED IMPORTED_TARGET librsvg-2.0 glu)
pkg_check_modules(Hashing REQUIRED IMPORTED_TARGET libxxhash)

# libbacktrace comes with g++, in a folder whose other headers must not hide clang's own.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a
    OUTPUT_VARIABLE BACKTRACE_LIBRARY OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
cmake_path(REPLACE_FILENAME BACKTRACE_LIBRARY include/backtrace.h OUTPUT_VARIABLE BACKTRACE_HEADER)
configure_file(${BACKTRACE_HEADER} backtrace/backtrace.h COPYONLY)
add_library(Backtrace STATIC IMPORTED)
set_target_properties(Backtrace PROPERTIES
    IMPORTED_LOCATION ${BACKTRACE_LIBRARY} INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/backtrace)

if(PELLAMOR_TESTS)
    find_package(benchmark REQUIRED)
    find_package(GTest REQUIRED)
endif()
