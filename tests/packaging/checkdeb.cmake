# Makes the Debian package in a scratch directory and checks its fields and
# contents.
#   cmake -DCPACK=... -DDPKG_DEB=... -DCONFIG=.../CPackConfig.cmake
#         -DWORK_DIR=... -DVERSION=... -DICON_SIZES=16;22;... -P checkdeb.cmake
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${WORK_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${output}")
endif()
file(GLOB debs ${WORK_DIR}/spellart_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one spellart_*.deb, found: ${debs}")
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
field(Description description)
if(NOT package STREQUAL "spellart" OR NOT version STREQUAL VERSION OR NOT section STREQUAL "games"
   OR NOT maintainer STREQUAL "The Spellart Team <team@example.org>")
  message(FATAL_ERROR "fields: Package=${package} Version=${version} Section=${section} Maintainer=${maintainer}")
endif()
# libc6 and the Qt libraries come from dpkg-shlibdeps; the platform plugins by hand.
foreach(dependency IN ITEMS libc6 libqt6core6 libqt6widgets6 qt6-qpa-plugins)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${dependency}: ${depends}")
  endif()
endforeach()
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
check_desktop_entry(${root}/usr/share/applications/${id}.desktop ${id} ${root}/usr/bin)
check_metainfo(${root}/usr/share/metainfo/${id}.metainfo.xml ${id} ${VERSION})
if(NOT EXISTS ${root}/usr/share/doc/spellart/copyright)
  message(FATAL_ERROR "no copyright file in the package")
endif()
message(STATUS "package ${debs} complete")
