# Installs the build tree into a scratch prefix and checks that a desktop finds
# everything it needs: the program, its menu entry, its metainfo, its icons
# and its translations.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DVERSION=... -DICON_SIZES=16;22;...
#         -DSCREENSHOT=.../screenshot.png "-DLANGUAGES=de;..." [-DAPPSTREAMCLI=...] -P checkinstall.cmake
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/usr)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(id org.example.Spellart)
check_game_files(${prefix} ${VERSION})

set(desktop ${prefix}/share/applications/${id}.desktop)
set(metainfo ${prefix}/share/metainfo/${id}.metainfo.xml)
foreach(f IN ITEMS ${desktop} ${metainfo})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

check_icons(${prefix}/share/icons/hicolor ${id} "${ICON_SIZES}")
check_translations(${prefix} "${LANGUAGES}")
check_desktop_entry(${desktop} ${id} "")
check_metainfo(${metainfo} ${id} ${VERSION})
check_screenshot(${metainfo} ${SCREENSHOT})
# appstreamcli also checks that the metainfo, the desktop entry and the icons
# fit together where they were installed.
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${WORK_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree failed:\n${output}")
  endif()
endif()
message(STATUS "installed tree complete")
