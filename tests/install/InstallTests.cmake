# The installed game: laid out into a scratch prefix, played from there, its desktop files validated.
set(LOOTLINE_CHECK_PREFIX ${CMAKE_BINARY_DIR}/install-check)
set(LOOTLINE_INSTALLED_SHARE ${LOOTLINE_CHECK_PREFIX}/${CMAKE_INSTALL_DATADIR})

# Laid afresh, so that nothing left from an earlier run is found.
add_test(NAME Install.IntoScratchPrefix
         COMMAND bash -c "rm -rf \"$1\" && \"$2\" --install \"$3\" --prefix \"$1\"" install
                 ${LOOTLINE_CHECK_PREFIX} ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
add_test(NAME Install.RemoveScratchPrefix COMMAND ${CMAKE_COMMAND} -E rm -rf ${LOOTLINE_CHECK_PREFIX})
set_tests_properties(Install.IntoScratchPrefix PROPERTIES FIXTURES_SETUP Installed)
set_tests_properties(Install.RemoveScratchPrefix PROPERTIES FIXTURES_CLEANUP Installed)

add_test(NAME Install.PlaysFromThePrefix
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/play_installed.sh ${LOOTLINE_CHECK_PREFIX}
                 ${CMAKE_INSTALL_BINDIR}/lootline ${CMAKE_INSTALL_DATADIR} ${LOOTLINE_APP_ID} ${PROJECT_VERSION})
add_test(NAME Install.DesktopEntryIsValid
         COMMAND desktop-file-validate ${LOOTLINE_INSTALLED_SHARE}/applications/${LOOTLINE_APP_ID}.desktop)
add_test(NAME Install.MetainfoIsValid
         COMMAND appstreamcli validate --no-net ${LOOTLINE_INSTALLED_SHARE}/metainfo/${LOOTLINE_APP_ID}.metainfo.xml)
# Software centres show the newest release the metainfo lists; it must be this version.
add_test(NAME Install.MetainfoNamesThisRelease
         COMMAND grep -q "<release version=\"${PROJECT_VERSION}\""
                 ${LOOTLINE_INSTALLED_SHARE}/metainfo/${LOOTLINE_APP_ID}.metainfo.xml)
# The manual page, compressed, opens as section 6 and names this version.
add_test(NAME Install.ManualPageIsThere
         COMMAND bash -c "gzip -dc \"$1\" | grep -q \"^\\.TH LOOTLINE 6 .*Lootline $2\"" manual
                 ${LOOTLINE_INSTALLED_SHARE}/man/man6/lootline.6.gz ${PROJECT_VERSION})
set_tests_properties(Install.PlaysFromThePrefix Install.DesktopEntryIsValid Install.MetainfoIsValid
                     Install.MetainfoNamesThisRelease Install.ManualPageIsThere
                     PROPERTIES FIXTURES_REQUIRED Installed
                                ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
