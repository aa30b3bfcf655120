# What `cmake --install` puts in place. The game looks for its content in ../share/pellamor from its own folder, so the
# whole prefix may be moved.

install(TARGETS pellamor RUNTIME DESTINATION bin)
install(DIRECTORY ${PELLAMOR_CONTENT_DIR}/shipped ${PELLAMOR_CONTENT_DIR}/mirror
    DESTINATION share/pellamor MESSAGE_NEVER)
install(FILES assets/bundles/shipped/resources/app_icon.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME pellamor.svg)

# The entry names the program by its whole path, and --prefix decides that only when installing.
install(CODE "
    get_filename_component(CMAKE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/assets/pellamor.desktop.in\" \"${PROJECT_BINARY_DIR}/pellamor.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/pellamor.desktop DESTINATION share/applications)
