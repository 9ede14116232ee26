# Makes the Debian package the way Debian does, from a source package of the
# tree, in two unpacked copies with different folders, file times and modes,
# as two clones of one commit have; checks that both give the same source and
# binary packages to the byte, then the package's fields and contents, and
# lintian's verdict.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DVERSION=... -DICON_SIZES=16;22;...
#         "-DLANGUAGES=de;..." -DDPKG_SOURCE=... -DDPKG_BUILDPACKAGE=... -DDPKG_DEB=...
#         [-DLINTIAN=...] [-DAUTOPKGTEST=...] [-DJOBS=n] [-DIGNORE=build folder in the tree] -P checkdeb.cmake
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

function(run what log)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
                  RESULT_VARIABLE result OUTPUT_FILE ${log} ERROR_FILE ${log}.err)
  if(NOT result EQUAL 0)
    file(READ ${log} output)
    file(READ ${log}.err errors)
    string(LENGTH "${output}" length)
    if(length GREATER 6000)
      math(EXPR from "${length} - 6000")
      string(SUBSTRING "${output}" ${from} -1 output)
    endif()
    message(FATAL_ERROR "${what} failed (${result}):\n${output}\n${errors}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# The source package, as a Debian reviewer gets it; git plays no part.
set(ignore)
if(IGNORE)
  # This build's own folder, wherever in the tree it lies.
  set(ignore --tar-ignore=${IGNORE})
endif()
run("dpkg-source -b" ${WORK_DIR}/source.log ${DPKG_SOURCE} --tar-ignore ${ignore} -b ${SOURCE_DIR})
set(dsc ${WORK_DIR}/spellart_${VERSION}.dsc)
if(NOT EXISTS ${dsc})
  message(FATAL_ERROR "dpkg-source made no ${dsc}")
endif()

if(NOT JOBS)
  set(JOBS 2)
endif()
set(ENV{DEB_BUILD_OPTIONS} "parallel=${JOBS}")
unset(ENV{SOURCE_DATE_EPOCH})
set(clones ${WORK_DIR}/one ${WORK_DIR}/second/clone/in/a/longer/folder)
set(n 0)
foreach(clone IN LISTS clones)
  math(EXPR n "${n} + 1")
  file(MAKE_DIRECTORY ${clone})
  # The second copy is as a checkout under a umask of 002 (where users share
  # a group) leaves it: group write on every file, and the checkout's time.
  set(umask 022)
  if(n EQUAL 2)
    set(umask 002)
  endif()
  run("dpkg-source -x" ${WORK_DIR}/unpack${n}.log sh -c "umask ${umask} && exec \"$0\" \"$@\""
      ${DPKG_SOURCE} -x ${dsc} ${clone}/spellart-${VERSION})
  if(n EQUAL 2)
    file(GLOB_RECURSE files ${clone}/spellart-${VERSION}/*)
    file(TOUCH_NOCREATE ${files})
  endif()
  execute_process(COMMAND ${DPKG_BUILDPACKAGE} -us -uc
                  WORKING_DIRECTORY ${clone}/spellart-${VERSION}
                  RESULT_VARIABLE result OUTPUT_FILE ${WORK_DIR}/build${n}.log ERROR_FILE ${WORK_DIR}/build${n}.log.err)
  if(NOT result EQUAL 0)
    file(STRINGS ${WORK_DIR}/build${n}.log tail)
    list(LENGTH tail count)
    math(EXPR from "${count} - 60")
    if(from LESS 0)
      set(from 0)
    endif()
    list(SUBLIST tail ${from} -1 tail)
    list(JOIN tail "\n" tail)
    file(READ ${WORK_DIR}/build${n}.log.err errors)
    message(FATAL_ERROR "dpkg-buildpackage in ${clone} failed (${result}):\n${tail}\n${errors}")
  endif()
  file(GLOB debs${n} RELATIVE ${clone} ${clone}/*.deb)
endforeach()

list(GET clones 0 one)
list(GET clones 1 two)
function(same_from_both)
  foreach(file IN LISTS ARGN)
    file(SHA256 ${one}/${file} first)
    file(SHA256 ${two}/${file} second)
    if(NOT first STREQUAL second)
      message(FATAL_ERROR "two copies of the same source give different ${file}: ${one}/${file} ${two}/${file}")
    endif()
  endforeach()
endfunction()
# The source package that each copy's build made, whatever the copy's modes.
same_from_both(spellart_${VERSION}.dsc spellart_${VERSION}.tar.xz)

# The program's package and its debug symbols, the same from either copy.
if(NOT debs1 MATCHES "spellart_${VERSION}_[a-z0-9]+\\.deb" OR NOT debs1 MATCHES "spellart-dbgsym_")
  message(FATAL_ERROR "expected spellart and spellart-dbgsym packages, found: ${debs1}")
endif()
if(NOT debs1 STREQUAL debs2)
  message(FATAL_ERROR "the two copies made different packages: ${debs1} and ${debs2}")
endif()
same_from_both(${debs1})
file(GLOB package ${one}/spellart_${VERSION}_*.deb)

function(field name out)
  execute_process(COMMAND ${DPKG_DEB} -f ${package} ${name}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -f ${name} failed")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

field(Package name)
field(Version version)
field(Section section)
field(Maintainer maintainer)
field(Depends depends)
field(Recommends recommends)
field(Description description)
if(NOT name STREQUAL "spellart" OR NOT version STREQUAL VERSION OR NOT section STREQUAL "games"
   OR NOT maintainer STREQUAL "The Spellart Team <team@example.org>")
  message(FATAL_ERROR "fields: Package=${name} Version=${version} Section=${section} Maintainer=${maintainer}")
endif()
# libc6 and the Qt libraries come from dpkg-shlibdeps, under the names of
# the release (Debian 13 added t64 to the Qt libraries' names); the platform
# plugins, the sound library and a font with Arial's metrics by hand, each
# under a name that Debian 12 and 13 both know.
set(dependencies libc6 "libqt6core6(t64)?" "libqt6widgets6(t64)?" "libqt6gui6(t64)?" qt6-qpa-plugins
    "libcanberra0t64 \\| libcanberra0"
    "fonts-liberation \\(>= 1:2\\) \\| fonts-liberation2 \\| fonts-croscore")
foreach(dependency IN LISTS dependencies)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${dependency}: ${depends}")
  endif()
endforeach()
if(NOT recommends STREQUAL "sound-theme-freedesktop, qt6-translations-l10n")
  message(FATAL_ERROR "Recommends: ${recommends}, expected: sound-theme-freedesktop, qt6-translations-l10n")
endif()
if(NOT description MATCHES "spellart.ini")
  message(FATAL_ERROR "Description does not say where the settings file lives")
endif()

set(root ${WORK_DIR}/root)
execute_process(COMMAND ${DPKG_DEB} -x ${package} ${root} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed")
endif()
set(id org.example.Spellart)
check_icons(${root}/usr/share/icons/hicolor ${id} "${ICON_SIZES}")
check_desktop_entry(${root}/usr/share/applications/${id}.desktop ${id} ${root})
check_metainfo(${root}/usr/share/metainfo/${id}.metainfo.xml ${id} ${VERSION})
# The package's fields (a Homepage) and its copyright file (a Source) name
# no site that does not exist.
execute_process(COMMAND ${DPKG_DEB} -f ${package} OUTPUT_FILE ${WORK_DIR}/control RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -f failed")
endif()
check_no_dead_links(${WORK_DIR}/control)
check_no_dead_links(${root}/usr/share/doc/spellart/copyright)
check_game_files(${root}/usr ${VERSION} PACKAGED)
check_translations(${root}/usr "${LANGUAGES}")

# Debian's own checks of the source and the binary packages, at their
# strictest: any tag fails. The one exception: debian/control follows the
# policy of Debian testing, which the lintian of Debian 12 and 13 does not
# know yet.
if(LINTIAN)
  file(GLOB changes ${one}/spellart_${VERSION}_*.changes)
  execute_process(COMMAND ${LINTIAN} -i -I --pedantic --suppress-tags newer-standards-version ${changes}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EWIPX]: ")
    message(FATAL_ERROR "lintian (exit ${result}):\n${output}${errors}")
  endif()
endif()

# The package's own as-installed test (debian/tests), run by autopkgtest on
# this machine (its null runner) with the package just built. That installs
# the package, so it takes root, and one run at a time; a package that was
# not installed before goes again afterwards.
if(AUTOPKGTEST)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT uid STREQUAL "0")
    message(STATUS "autopkgtest not run: its null runner installs the package, which takes root")
  else()
    execute_process(COMMAND dpkg-query -W -f=\${Status} spellart OUTPUT_VARIABLE before ERROR_QUIET)
    set(purge "dpkg --purge spellart >/dev/null")
    if(before MATCHES "install ok installed")
      set(purge true)
    endif()
    # Another install under way (apt's lock) is waited for, not failed on.
    file(WRITE ${WORK_DIR}/apt.conf "DPkg::Lock::Timeout \"600\";\n")
    set(ENV{APT_CONFIG} ${WORK_DIR}/apt.conf)
    run("autopkgtest" ${WORK_DIR}/autopkgtest.log
        # Lines, not semicolons, which would split the argument here.
        flock /run/lock/spellart-autopkgtest sh -c "\"\$0\" \"\$@\" || status=\$?\n${purge}\nexit \${status:-0}"
        ${AUTOPKGTEST} ${one}/spellart_${VERSION}.dsc ${package} -- null)
    unset(ENV{APT_CONFIG})
  endif()
endif()
message(STATUS "packages ${debs1} complete and the same from both copies")
