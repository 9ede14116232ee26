# Tests of the desktop entry, the metainfo, the installed tree and the .deb.
set(spellart_packaging ${PROJECT_SOURCE_DIR}/packaging)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME packaging_desktop_entry
           COMMAND ${DESKTOP_FILE_VALIDATE} ${spellart_packaging}/org.example.Spellart.desktop)
  # The validator prints its complaints but exits 0 for hints.
  set_tests_properties(packaging_desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION "error:|warning:")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  add_test(NAME packaging_metainfo
           COMMAND ${APPSTREAMCLI} validate --no-net ${spellart_packaging}/org.example.Spellart.metainfo.xml)
endif()

add_test(NAME packaging_install
         COMMAND ${CMAKE_COMMAND}
           -DBUILD_DIR=${PROJECT_BINARY_DIR}
           -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/packaging-install
           -DVERSION=${PROJECT_VERSION}
           "-DICON_SIZES=${SPELLART_ICON_SIZES}"
           "-DLANGUAGES=${SPELLART_LANGUAGES}"
           -DAPPSTREAMCLI=${APPSTREAMCLI}
           -DSCREENSHOT=${spellart_packaging}/screenshot.png
           -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/checkinstall.cmake)

find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SOURCE dpkg-source)
find_program(DPKG_BUILDPACKAGE dpkg-buildpackage)
find_program(LINTIAN lintian)
# The package is built from the sources by debian/rules, whatever this
# build's configuration; a sanitizer build leaves it to the ordinary one.
if(DPKG_DEB AND DPKG_SOURCE AND DPKG_BUILDPACKAGE AND NOT SPELLART_SANITIZE)
  cmake_host_system_information(RESULT spellart_cores QUERY NUMBER_OF_LOGICAL_CORES)
  # A build folder inside the tree stays out of the source package.
  set(spellart_build_in_tree)
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${PROJECT_BINARY_DIR} NORMALIZE spellart_inside)
  if(spellart_inside)
    cmake_path(RELATIVE_PATH PROJECT_BINARY_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE spellart_build_in_tree)
  endif()
  add_test(NAME packaging_deb
           COMMAND ${CMAKE_COMMAND}
             -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
             -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/packaging-deb
             -DVERSION=${PROJECT_VERSION}
             "-DICON_SIZES=${SPELLART_ICON_SIZES}"
             "-DLANGUAGES=${SPELLART_LANGUAGES}"
             -DDPKG_SOURCE=${DPKG_SOURCE}
             -DDPKG_BUILDPACKAGE=${DPKG_BUILDPACKAGE}
             -DDPKG_DEB=${DPKG_DEB}
             -DLINTIAN=${LINTIAN}
             -DJOBS=${spellart_cores}
             -DIGNORE=${spellart_build_in_tree}
             -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/checkdeb.cmake)
  # Two whole package builds: about three minutes on an idle machine, five
  # times that on one busy with other builds; the bound is only for a hang.
  set_tests_properties(packaging_deb PROPERTIES TIMEOUT 2700)
endif()
add_test(NAME manpage_keys
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/manpagekeys.cmake)
set_tests_properties(manpage_keys PROPERTIES LABELS package)
add_test(NAME packaging_translated
         COMMAND ${CMAKE_COMMAND}
           -DDESKTOP=${spellart_packaging}/org.example.Spellart.desktop
           -DMETAINFO=${spellart_packaging}/org.example.Spellart.metainfo.xml
           "-DLANGUAGES=${SPELLART_LANGUAGES}"
           -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/translated.cmake)
