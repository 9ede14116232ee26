# How the windows look with the fonts installed, with DejaVu fonts only (no
# font of Arial's metrics), under a theme's fonts and on dark palettes.
spellart_add_test(tst_windowlooks SOURCES tst_windowlooks.cpp WIDGETS)

set(SPELLART_FONTCONFIG_CACHE ${CMAKE_CURRENT_BINARY_DIR}/fontconfig-cache)
configure_file(fixtures/dejavu-only/fonts.conf.in ${CMAKE_CURRENT_BINARY_DIR}/dejavu-only/fonts.conf @ONLY)
add_test(NAME tst_windowlooks_dejavu COMMAND tst_windowlooks)
set_tests_properties(tst_windowlooks_dejavu PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${CMAKE_CURRENT_BINARY_DIR}/dejavu-only/fonts.conf;SPELLART_EXPECTED_SANS=DejaVu Sans"
  LABELS widget
  TIMEOUT 300)

# The same in each shipped language: longer texts fitted, keys unique.
foreach(language IN LISTS SPELLART_LANGUAGES)
  add_test(NAME tst_windowlooks_${language} COMMAND tst_windowlooks)
  set_tests_properties(tst_windowlooks_${language} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SPELLART_TEST_LANGUAGE=${language}"
    LABELS widget
    TIMEOUT 300)
endforeach()
