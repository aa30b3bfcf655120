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
pkg_check_modules(Baking REQUIRED IMPORTED_TARGET librsvg-2.0 glu libxxhash)

if(PELLAMOR_TESTS)
    find_package(benchmark REQUIRED)
    find_package(GTest REQUIRED)
endif()
