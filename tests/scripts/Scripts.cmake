# Every tour in tools/ played headless as `./dev demo` plays it, each from a new player of its own (or the
# save named after it, tools/NAME-save.json): a path a layout renamed fails its test.
file(GLOB LOOTLINE_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.script)
foreach(script ${LOOTLINE_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME Scripts.${name}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/play_script.sh $<TARGET_FILE:lootline> ${script}
                   ${CMAKE_BINARY_DIR}/script-runs/${name})
  set_tests_properties(Scripts.${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
