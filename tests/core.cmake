spellart_add_test(tst_board SOURCES tst_board.cpp)
spellart_add_test(tst_roundcontrol SOURCES tst_roundcontrol.cpp)
spellart_add_test(tst_scoring SOURCES tst_scoring.cpp)
spellart_add_test(tst_wordentry SOURCES tst_wordentry.cpp)
spellart_add_test(tst_roundclock SOURCES tst_roundclock.cpp)
spellart_add_test(tst_demo SOURCES tst_demo.cpp)
spellart_add_test(tst_endofround SOURCES tst_endofround.cpp)
spellart_add_test(tst_mainwindow SOURCES tst_mainwindow.cpp WIDGETS)
spellart_add_test(tst_lettercursor SOURCES tst_lettercursor.cpp WIDGETS)
set_property(TEST tst_lettercursor APPEND PROPERTY ENVIRONMENT QT_SCALE_FACTOR=2)
spellart_add_test(tst_qtruntime SOURCES tst_qtruntime.cpp WIDGETS LIBS spellart_app)
spellart_add_test(tst_leaving SOURCES tst_leaving.cpp)
spellart_add_test(tst_screenreader SOURCES tst_screenreader.cpp WIDGETS)
spellart_add_test(tst_runtimecontract SOURCES tst_runtimecontract.cpp WIDGETS LIBS spellart_app)
add_test(NAME include_graph
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR}
                 "-DLOGIC_SOURCES=$<JOIN:$<TARGET_PROPERTY:spellart_core,SOURCES>,|>"
                 "-DWINDOW_SOURCES=$<JOIN:$<TARGET_PROPERTY:spellart_ui,SOURCES>,|>"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/includegraph.cmake)
set_tests_properties(include_graph PROPERTIES LABELS unit)
# The check itself, on a tree where a logic file includes a window's header,
# a folder builds another folder's file and the map shows another graph.
set(misplaced ${SPELLART_TEST_FIXTURES}/misplaced-includes)
add_test(NAME include_graph_faults
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${misplaced}
                 -DLOGIC_SOURCES=${misplaced}/core/rules.cpp -DWINDOW_SOURCES=${misplaced}/core/window.h
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/includegraph.cmake)
set_tests_properties(include_graph_faults PROPERTIES LABELS unit
  PASS_REGULAR_EXPRESSION "info/CMakeLists.txt: names platform/, which is platform/'s to list.*core/rules.cpp: includes core/window.h, a window's header.*docs/architecture.md: lacks core \\(logic\\) -> core \\(window\\).*docs/architecture.md: shows core \\(logic\\) -> platform \\(logic\\), which no include makes")
spellart_add_test(tst_keyboardrules SOURCES tst_keyboardrules.cpp)
spellart_add_test(tst_speech SOURCES tst_speech.cpp)
spellart_add_test(tst_commandbutton SOURCES tst_commandbutton.cpp WIDGETS)
