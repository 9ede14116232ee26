# Tests of the settings file, the records forms and their windows.
spellart_add_test(tst_settingsfile SOURCES tst_settingsfile.cpp)
target_compile_definitions(tst_settingsfile PRIVATE SPELLART_TEST_FIXTURES="${SPELLART_TEST_FIXTURES}")

spellart_add_test(tst_recordsforms SOURCES tst_recordsforms.cpp)

spellart_add_test(tst_recordswindows SOURCES tst_recordswindows.cpp WIDGETS)
spellart_add_test(tst_savefailure SOURCES tst_savefailure.cpp)
spellart_add_test(tst_twocopies SOURCES tst_twocopies.cpp)
spellart_add_test(tst_sharedfolder SOURCES tst_sharedfolder.cpp support/beforeswap.h support/beforeswap.cpp)
spellart_add_test(tst_safereplace SOURCES tst_safereplace.cpp support/beforeswap.h support/beforeswap.cpp)
