# Makes the Debian package in a scratch directory and checks its fields and
# contents.
#   cmake -DCPACK=... -DDPKG_DEB=... -DCONFIG=.../CPackConfig.cmake
#         -DWORK_DIR=... -DVERSION=... -DICON_SIZES=16;22;... [-DLINTIAN=...]
#         [-DSOUND=ON] -P checkdeb.cmake
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

function(make_package dir out)
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${dir}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${output}")
  endif()
  file(GLOB debs ${dir}/spellart_*.deb)
  list(LENGTH debs count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one spellart_*.deb, found: ${debs}")
  endif()
  set(${out} ${debs} PARENT_SCOPE)
endfunction()

make_package(${WORK_DIR} debs)
# Made again a moment later, the package is the same to the byte: its times
# are the last commit's, not the clock's.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
make_package(${WORK_DIR}/again again)
file(SHA256 ${debs} first)
file(SHA256 ${again} second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two packages of the same build differ: ${debs} ${again}")
endif()

function(field name out)
  execute_process(COMMAND ${DPKG_DEB} -f ${debs} ${name}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -f ${name} failed")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

field(Package package)
field(Version version)
field(Section section)
field(Maintainer maintainer)
field(Depends depends)
field(Recommends recommends)
field(Description description)
if(NOT package STREQUAL "spellart" OR NOT version STREQUAL VERSION OR NOT section STREQUAL "games"
   OR NOT maintainer STREQUAL "The Spellart Team <team@example.org>")
  message(FATAL_ERROR "fields: Package=${package} Version=${version} Section=${section} Maintainer=${maintainer}")
endif()
# libc6 and the Qt libraries come from dpkg-shlibdeps; the platform plugins
# and a font with Arial's metrics by hand; the sound library and the bell's
# sound theme with sound built in.
set(dependencies libc6 libqt6core6 libqt6widgets6 qt6-qpa-plugins "fonts-liberation2 \\| fonts-croscore")
if(SOUND)
  list(APPEND dependencies libcanberra0)
  set(expected_recommends sound-theme-freedesktop)
endif()
foreach(dependency IN LISTS dependencies)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${dependency}: ${depends}")
  endif()
endforeach()
if(NOT SOUND AND depends MATCHES "canberra")
  message(FATAL_ERROR "Depends has libcanberra in a build without sound: ${depends}")
endif()
if(NOT "${recommends}" STREQUAL "${expected_recommends}")
  message(FATAL_ERROR "Recommends: ${recommends}, expected: ${expected_recommends}")
endif()
if(NOT description MATCHES "spellart.ini")
  message(FATAL_ERROR "Description does not say where the settings file lives")
endif()

set(root ${WORK_DIR}/root)
execute_process(COMMAND ${DPKG_DEB} -x ${debs} ${root} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed")
endif()
set(id org.example.Spellart)
check_icons(${root}/usr/share/icons/hicolor ${id} "${ICON_SIZES}")
check_desktop_entry(${root}/usr/share/applications/${id}.desktop ${id} ${root})
check_metainfo(${root}/usr/share/metainfo/${id}.metainfo.xml ${id} ${VERSION})
check_game_files(${root}/usr ${VERSION})

# Debian's own checks of a package, at their strictest: any tag fails.
if(LINTIAN)
  execute_process(COMMAND ${LINTIAN} -i -I --pedantic ${debs}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EWIPX]: ")
    message(FATAL_ERROR "lintian (exit ${result}):\n${output}${errors}")
  endif()
endif()
message(STATUS "package ${debs} complete")
