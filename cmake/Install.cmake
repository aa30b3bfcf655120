# What `cmake --install` puts in place, by the GNU folders, so that a distribution may choose them (Debian's games take
# -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games -DPELLAMOR_INSTALL_CONTENTDIR=share/games/pellamor).
# The game's content goes into a folder of its own in the data folder, and what the desktop reads into the data root.
# The game looks for its content by the path from its program's folder to that folder, so the whole prefix may be
# moved.

include(GNUInstallDirs)

# Not share/pellamor by default: under a prefix of ~/.local that is the player's own data folder, which removing the
# game must leave whole.
if(NOT PELLAMOR_INSTALL_CONTENTDIR)
    set(PELLAMOR_INSTALL_CONTENTDIR ${CMAKE_INSTALL_DATADIR}/pellamor-content)
endif()
file(RELATIVE_PATH content_from_program
    /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${PELLAMOR_INSTALL_CONTENTDIR})
target_compile_definitions(engine PRIVATE PELLAMOR_CONTENT_FROM_PROGRAM="${content_from_program}")

# The desktop's files are made when the game is built, never while installing: an install writes nothing into the
# build tree.
set(desktop_source ${PROJECT_SOURCE_DIR}/assets/desktop)
set(desktop_output ${PROJECT_BINARY_DIR}/desktop)
file(GLOB languages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/languages/*)
# The lists of pictures, which the metainfo counts; a list of drawings may come later.
set(pictures_source ${PROJECT_SOURCE_DIR}/assets/pictures)
file(GLOB picture_lists CONFIGURE_DEPENDS ${pictures_source}/library.txt ${pictures_source}/drawings/drawings.txt)
add_custom_command(OUTPUT ${desktop_output}/pellamor.desktop ${desktop_output}/example.pellamor.Pellamor.metainfo.xml
    COMMAND ${CMAKE_COMMAND} -DLANGUAGES=${PROJECT_SOURCE_DIR}/assets/languages -DPICTURES=${pictures_source}
        -DSOURCE=${desktop_source} -DOUTPUT=${desktop_output} -P ${PROJECT_SOURCE_DIR}/cmake/DesktopFiles.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/DesktopFiles.cmake ${desktop_source}/pellamor.desktop.in
        ${desktop_source}/example.pellamor.Pellamor.metainfo.xml.in ${languages} ${PROJECT_SOURCE_DIR}/cmake/Languages.cmake
        ${picture_lists} ${PROJECT_SOURCE_DIR}/cmake/Pictures.cmake
    COMMENT "Writing the desktop entry and the metainfo" VERBATIM)

set(icon_svg ${PROJECT_SOURCE_DIR}/assets/bundles/shipped/resources/app_icon.svg)
set(icon_sizes 16 24 32 48 64 128 256 512)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icons)
foreach(size IN LISTS icon_sizes)
    set(icon ${desktop_output}/icons/${size}x${size}/pellamor.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_output}/icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${icon_svg}
        DEPENDS ${icon_svg} VERBATIM)
    list(APPEND icons ${icon})
endforeach()

# A changelog in the form that a distribution's tools read, compressed as they expect.
set(changelog ${desktop_output}/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/docs/changelog > ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/changelog)
set(manual ${desktop_output}/pellamor.6.gz)
add_custom_command(OUTPUT ${manual}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/docs/pellamor.6 > ${manual}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/pellamor.6)

add_custom_target(desktop-files ALL DEPENDS ${desktop_output}/pellamor.desktop
    ${desktop_output}/example.pellamor.Pellamor.metainfo.xml ${icons} ${changelog} ${manual})

# An install copies only what has been built, and refuses before it copies anything when a part is missing, rather
# than leave half a game behind.
set(installed_builds $<TARGET_FILE:pellamor> ${PELLAMOR_CONTENT_DIR}/shipped ${PELLAMOR_CONTENT_DIR}/mirror
    ${desktop_output}/pellamor.desktop ${desktop_output}/example.pellamor.Pellamor.metainfo.xml ${icons} ${changelog}
    ${manual})
install(CODE "set(built \"${installed_builds}\")" ALL_COMPONENTS)
install(SCRIPT cmake/InstallCheck.cmake ALL_COMPONENTS)

# The package of the game and the package of its pictures, which are the same on every architecture.
install(TARGETS pellamor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${PELLAMOR_CONTENT_DIR}/shipped ${PELLAMOR_CONTENT_DIR}/mirror
    DESTINATION ${PELLAMOR_INSTALL_CONTENTDIR} COMPONENT data MESSAGE_NEVER)
install(FILES ${desktop_output}/pellamor.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications COMPONENT game)
install(FILES ${desktop_output}/example.pellamor.Pellamor.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo
    COMPONENT game)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps RENAME pellamor.svg
    COMPONENT game)
foreach(size IN LISTS icon_sizes)
    install(FILES ${desktop_output}/icons/${size}x${size}/pellamor.png
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps COMPONENT game)
endforeach()
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES docs/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/pellamor COMPONENT game)
# For a distribution's own install only: the pictures' package carries its own copyright and changelog, and why
# lintian's warnings that are left do not apply.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    install(FILES docs/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/pellamor-data COMPONENT data)
    install(FILES ${desktop_source}/pellamor.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME pellamor COMPONENT game)
    install(FILES ${desktop_source}/pellamor-data.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME pellamor-data COMPONENT data)
endif()

# The Debian packages, made by scripts/package.sh: the game, and its pictures and mirror, which are the same on every
# architecture, in a package of their own as Debian's games have.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellamor)
set(CPACK_PACKAGE_VENDOR "The Pellamor developers")
set(CPACK_PACKAGE_CONTACT "The Pellamor developers <developers@pellamor.example>")
# The count of languages is the table's, and that of pictures the library's, as in the metainfo.
include(${PROJECT_SOURCE_DIR}/cmake/Languages.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/Pictures.cmake)
set(language_table ${PROJECT_SOURCE_DIR}/assets/languages/languages.table)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${language_table} ${picture_lists})
pellamor_read_languages(${language_table} language)
list(LENGTH language_NAMES LANGUAGE_COUNT)
pellamor_count_pictures(${pictures_source} PICTURE_COUNT)
string(CONFIGURE [[
A calm colour-by-number game. Pick a picture from a library of @PICTURE_COUNT@, choose a
colour, and tap the regions that carry its number. There are coins and
trophies to earn, frames to collect and a new challenge every day.
.
It speaks @LANGUAGE_COUNT@ languages, saves the player's work as it goes, and runs wholly
offline.]] about @ONLY)
# Each package's description begins with its own summary, which the project's would otherwise be put before.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME pellamor)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME pellamor-data)
set(CPACK_DEBIAN_GAME_DESCRIPTION "colour-by-number game\n${about}")
set(CPACK_DEBIAN_DATA_DESCRIPTION "colour-by-number game (pictures)\n${about}\n.\nThis package holds the pictures \
that come with the game, its art and sounds,\nand the mirror that it downloads more from.")
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://pellamor.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game needs its pictures of the same version, refuses to start without its typefaces, draws through whichever
# OpenGL the window system offers, and shares and mails through the desktop's opener.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "pellamor-data (= ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}), \
fonts-quicksand, fonts-comfortaa, fonts-noto-cjk, fonts-material-design-icons-iconfont, libegl1, libgl1, \
libgl1-mesa-dri, xdg-utils")
# Videos are made by ffmpeg and reminders shown by notify-send. Why the game cannot start is shown in a box, which
# needs either zenity or the X server's core fonts.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "ffmpeg, libnotify-bin, zenity | xfonts-base")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Two packings of one tree give the same bytes: every time in them is the last commit's.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake)
set(CPACK_PELLAMOR_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)
