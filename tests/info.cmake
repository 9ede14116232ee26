# Tests of the information windows: the help and notice texts, the memory
# figures, the splash animation and the windows themselves.
spellart_add_test(tst_splashanimation SOURCES tst_splashanimation.cpp)

spellart_add_test(tst_systeminfo SOURCES tst_systeminfo.cpp)
target_compile_definitions(tst_systeminfo PRIVATE SPELLART_TEST_FIXTURES="${SPELLART_TEST_FIXTURES}")

spellart_add_test(tst_infotexts SOURCES tst_infotexts.cpp WIDGETS)
spellart_add_test(tst_infowindows SOURCES tst_infowindows.cpp WIDGETS)
