# End-to-end tests: the real program, played by a plugin that the test loads.
add_library(spellartdriver MODULE e2e/driver.cpp e2e/driver.json support/driverplugin.h support/driverplugin.cpp)
# The plugin class finds this player's driver.json on the include path.
target_include_directories(spellartdriver PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/e2e ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_link_libraries(spellartdriver PRIVATE Qt6::Widgets Qt6::Test)
set_target_properties(spellartdriver PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/plugins/generic)

spellart_add_test(tst_endtoend SOURCES tst_endtoend.cpp LABEL end-to-end)
add_dependencies(tst_endtoend spellart spellartdriver)
target_compile_definitions(tst_endtoend PRIVATE
  SPELLART_PROGRAM="$<TARGET_FILE:spellart>"
  SPELLART_DRIVER_PLUGINS="${CMAKE_CURRENT_BINARY_DIR}/plugins")

# Desktop sessions: a headless weston, with and without an X server beside it.
find_program(WESTON weston)
spellart_add_test(tst_desktopsession SOURCES tst_desktopsession.cpp LABEL end-to-end LIBS spellart_ui)
add_dependencies(tst_desktopsession spellart spellartdriver)
target_compile_definitions(tst_desktopsession PRIVATE
  SPELLART_PROGRAM="$<TARGET_FILE:spellart>"
  SPELLART_DRIVER_PLUGINS="${CMAKE_CURRENT_BINARY_DIR}/plugins"
  SPELLART_WESTON="$<$<BOOL:${WESTON}>:${WESTON}>")

# README's run command starts the program the build makes.
add_test(NAME run_script_path
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DPROGRAM=$<TARGET_FILE:spellart> -P ${CMAKE_CURRENT_SOURCE_DIR}/scriptpaths.cmake)
set_tests_properties(run_script_path PROPERTIES LABELS unit)

# The set-up scripts print a line per phase and fail with a failing phase.
add_test(NAME setup_phases
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/setup-phases
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/scriptphases.cmake)
set_tests_properties(setup_phases PROPERTIES LABELS unit)
