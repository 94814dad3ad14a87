# What `cmake --install` gives: the game, the server, their resources, and an entry in the desktop's menu.
# The folders are fixed, since a program looks for its resources from its own place.

install(TARGETS vorbela vorbela-server DESTINATION bin)
install(DIRECTORY ${VORBELA_RESOURCES} DESTINATION share)
install(FILES resources/vorbela.desktop DESTINATION share/applications)
install(FILES ${VORBELA_RESOURCES}/images/icon@2x.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME vorbela.png)
