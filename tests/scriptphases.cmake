# The set-up scripts' phases: one line for a phase that passes, its whole
# output in its log; a failing command, even behind the progress reader,
# fails the script with its own status and shows the log's tail.
#   cmake -DSOURCE_DIR=<checkout> -DWORK_DIR=<scratch folder> -P scriptphases.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(script name body)
  execute_process(COMMAND bash -c "set -euo pipefail\n. '${SOURCE_DIR}/scripts/lib/phase.sh'\n${body}"
                  WORKING_DIRECTORY ${WORK_DIR}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(${name}_status "${status}" PARENT_SCOPE)
  set(${name}_output "${output}${errors}" PARENT_SCOPE)
endfunction()

# Four steps in ninja's manner, then a passing phase without progress.
script(passing [[
phase build build.log --progress "$build_steps" -- bash -c 'for i in 1 2 3 4; do echo "[$i/4] step $i"; done'
phase configure configure.log -- echo configured
echo after]])

if(NOT passing_status EQUAL 0
   OR NOT passing_output MATCHES "^build: 20% 50% 70% 100% done in [0-9]+ s\nconfigure: done in [0-9]+ s\nafter\n$")
  message(FATAL_ERROR "passing phases, a line each (${passing_status}):\n${passing_output}")
endif()
file(READ ${WORK_DIR}/build.log log)
if(NOT log STREQUAL "[1/4] step 1\n[2/4] step 2\n[3/4] step 3\n[4/4] step 4\n")
  message(FATAL_ERROR "build.log lacks the steps: ${log}")
endif()

# The command fails behind the reader: the script ends with its status.
script(failing [[
phase build build.log --progress "$build_steps" -- bash -c 'echo "[1/3] one"; echo "the reason it failed"; exit 7'
echo "not reached"]])
if(NOT failing_status EQUAL 7 OR failing_output MATCHES "not reached"
   OR NOT failing_output MATCHES "failed \\(exit 7\\)[^\n]*build.log:\n  \\| \\[1/3\\] one\n  \\| the reason it failed\n")
  message(FATAL_ERROR "a failed phase ended the script with ${failing_status}:\n${failing_output}")
endif()
