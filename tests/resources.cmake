# The committed icon files against the code that draws them.
spellart_add_test(tst_artwork SOURCES tst_artwork.cpp WIDGETS LABEL unit)
list(JOIN SPELLART_ICON_SIZES "," spellart_icon_sizes)
target_compile_definitions(tst_artwork PRIVATE
  SPELLART_ICON_DIR="${PROJECT_SOURCE_DIR}/resources/icons"
  SPELLART_ICON_SIZES="${spellart_icon_sizes}")
