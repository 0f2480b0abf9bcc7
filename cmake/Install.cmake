# What `cmake --install` lays out under a prefix, and the Debian package CPack makes of it.
set(LOOTLINE_APP_ID io.lootline.Lootline)

install(TARGETS lootline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The whole folder: the game finds pictures and sounds by their path inside it.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lootline)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${LOOTLINE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${LOOTLINE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${LOOTLINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lootline)
set(CPACK_PACKAGE_VENDOR "Lootline team")
set(CPACK_PACKAGE_CONTACT "Lootline team <team@lootline.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Open weapon-skin cases with virtual money")
set(CPACK_PACKAGE_DESCRIPTION "A single-player game about opening weapon-skin cases with virtual money, \
with an inventory, contracts, an upgrader, roulette and crash, ranks, a battlepass and a daily market.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries' packages come from the program itself (dpkg-shlibdeps); the font is read as a file.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer and SDL_image are loaded at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0")
include(CPack)
