# What `cmake --install` gives: the game, the server, their resources, and an entry in the desktop's menu.
# The folders are fixed, since a program looks for its resources from its own place.

install(TARGETS vorbela vorbela-server DESTINATION bin)
install(DIRECTORY ${VORBELA_RESOURCES} DESTINATION share)
install(FILES ${VORBELA_RESOURCES}/images/icon@2x.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME vorbela.png)

# The entry names the game by its full path, which is known only once the prefix is: a prefix that is not on
# the PATH starts it too.
set(VORBELA_ENTRY ${CMAKE_CURRENT_BINARY_DIR}/vorbela.desktop)
install(CODE "
    file(READ [[${CMAKE_CURRENT_SOURCE_DIR}/resources/vorbela.desktop]] entry)
    string(REPLACE [[Exec=vorbela]] \"Exec=\\\"\${CMAKE_INSTALL_PREFIX}/bin/vorbela\\\"\" entry \"\${entry}\")
    file(WRITE [[${VORBELA_ENTRY}]] \"\${entry}\")
    file(INSTALL [[${VORBELA_ENTRY}]] DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
")
