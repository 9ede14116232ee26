# The committed icon files against the code that draws them.
spellart_add_test(tst_artwork SOURCES tst_artwork.cpp WIDGETS LABEL unit)
list(JOIN SPELLART_ICON_SIZES "," spellart_icon_sizes)
target_compile_definitions(tst_artwork PRIVATE
  SPELLART_ICON_DIR="${PROJECT_SOURCE_DIR}/resources/icons"
  SPELLART_ICON_SIZES="${spellart_icon_sizes}")

# Every shipped translation has every source text translated, and no more.
add_test(NAME translations_complete
         COMMAND ${CMAKE_COMMAND}
           -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
           -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations-complete
           "-DTS_FILES=${SPELLART_TS_FILES}"
           "-DSOURCES=${SPELLART_TRANSLATED_SOURCES}"
           -P ${CMAKE_CURRENT_SOURCE_DIR}/translationscomplete.cmake)
set_tests_properties(translations_complete PROPERTIES LABELS unit)

# The language chosen from the desktop's, and the file the same in each.
spellart_add_test(tst_translations SOURCES tst_translations.cpp WIDGETS LABEL unit LIBS spellart_app)
