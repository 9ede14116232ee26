# Checks that the set-up scripts start the program where the build puts it:
# a move of the program's target must not leave README's run command behind.
#   cmake -DSOURCE_DIR=<checkout> -DBUILD_DIR=<build> -DPROGRAM=<program> -P scriptpaths.cmake
file(RELATIVE_PATH program "${BUILD_DIR}" "${PROGRAM}")
set(expected "\"$build/${program}\"")
file(READ "${SOURCE_DIR}/scripts/run.sh" script)
string(FIND "${script}" "exec ${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "scripts/run.sh does not start ${expected}, where the build puts the program")
endif()
