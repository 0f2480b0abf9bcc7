# What `cmake --install` lays out under a prefix, and the Debian package CPack makes of it.
set(LOOTLINE_APP_ID io.lootline.Lootline)

install(TARGETS lootline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The whole folder: the game finds pictures and sounds by their path inside it.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lootline)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${LOOTLINE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${LOOTLINE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${LOOTLINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog, compressed the way Debian keeps them (no name or time stamp in
# the gzip header, so equal sources give equal packages).
set(LOOTLINE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/lootline)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/lootline.6.gz
                   COMMAND gzip -n -9 -c ${CMAKE_SOURCE_DIR}/dist/lootline.6 > ${CMAKE_BINARY_DIR}/lootline.6.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/dist/lootline.6 VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
                   COMMAND gzip -n -9 -c ${CMAKE_SOURCE_DIR}/dist/debian/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/dist/debian/changelog VERBATIM)
add_custom_target(lootline_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/lootline.6.gz ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/lootline.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/dist/debian/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${LOOTLINE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lootline)
set(CPACK_PACKAGE_VENDOR "Lootline team")
set(CPACK_PACKAGE_CONTACT "Lootline team <team@lootline.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "open weapon-skin cases with virtual money")
# Short lines: Debian shows the description as it stands.
set(CPACK_PACKAGE_DESCRIPTION "A single-player game about opening weapon-skin cases with virtual money.
A strip of skins scrolls under a marker and stops on the drop, which you
keep or sell. Around it sit an inventory, a ten-for-one contract, an
upgrader, roulette and crash, ranks, a battlepass and a daily market.
No real money is involved.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries' packages come from the program itself (dpkg-shlibdeps); the font is read as a file.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer and SDL_image are loaded at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0")
include(CPack)
