# `cmake --install` lays out a game that runs from wherever the prefix is put: the program in bin/, everything that
# it reads in share/vorrabel/, found from the program's own place, and a desktop entry with its icon.
set(VORRABEL_INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/vorrabel)

install(TARGETS vorrabel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/text ${PROJECT_SOURCE_DIR}/assets/levels
        ${PROJECT_SOURCE_DIR}/assets/island ${PROJECT_SOURCE_DIR}/assets/config
        DESTINATION ${VORRABEL_INSTALLED_ASSETS})
install(DIRECTORY ${VORRABEL_BUILT_ASSETS}/atlases DESTINATION ${VORRABEL_INSTALLED_ASSETS}
        FILES_MATCHING PATTERN "*.json" PATTERN "*.png")
install(DIRECTORY ${VORRABEL_BUILT_ASSETS}/audio DESTINATION ${VORRABEL_INSTALLED_ASSETS} FILES_MATCHING PATTERN "*.ogg")

# The entry names the program by its full path, which is known only once the prefix is.
set(desktop_entry ${PROJECT_BINARY_DIR}/vorrabel.desktop)
install(CODE "
    set(game \"${CMAKE_INSTALL_BINDIR}/vorrabel\")
    cmake_path(ABSOLUTE_PATH game BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/vorrabel.desktop.in ${desktop_entry} @ONLY)")
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/vorrabel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
