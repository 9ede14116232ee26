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
           -DAPPSTREAMCLI=${APPSTREAMCLI}
           -DSCREENSHOT=${spellart_packaging}/screenshot.png
           -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/checkinstall.cmake)

find_program(DPKG_DEB dpkg-deb)
find_program(LINTIAN lintian)
# Lintian judges a package for release: built optimised and hardened, which
# a debug or sanitizer build is not.
set(spellart_lintian)
if(LINTIAN AND NOT SPELLART_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(spellart_lintian ${LINTIAN})
endif()
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_DEB AND DPKG_SHLIBDEPS)
  add_test(NAME packaging_deb
           COMMAND ${CMAKE_COMMAND}
             -DCPACK=${CMAKE_CPACK_COMMAND}
             -DDPKG_DEB=${DPKG_DEB}
             -DCONFIG=${PROJECT_BINARY_DIR}/CPackConfig.cmake
             -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/packaging-deb
             -DVERSION=${PROJECT_VERSION}
             "-DICON_SIZES=${SPELLART_ICON_SIZES}"
             -DLINTIAN=${spellart_lintian}
             -DSOUND=${SPELLART_SOUND}
             -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/checkdeb.cmake)
  # Both install the same build tree; keep them apart.
  set_tests_properties(packaging_deb PROPERTIES RESOURCE_LOCK spellart_install TIMEOUT 300)
  set_tests_properties(packaging_install PROPERTIES RESOURCE_LOCK spellart_install)
endif()
