# The game finds its resources beside its real file, so both go into one folder, and bin/ gets a link.

include(GNUInstallDirs)
set(game_folder lib/zingbolt)

install(TARGETS zingbolt DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources DESTINATION ${game_folder} PATTERN ".*" EXCLUDE)

file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${game_folder}/zingbolt)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/link)
file(CREATE_LINK ${link_target} ${PROJECT_BINARY_DIR}/link/zingbolt SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/link/zingbolt TYPE BIN)

install(TARGETS zingbolt-server OPTIONAL) # ./play does not build it.
install(FILES desktop/zingbolt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/resources/icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME zingbolt.png)
install(FILES NOTICE TYPE DOC)
