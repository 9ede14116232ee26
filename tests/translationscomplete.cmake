# Every shipped translation is complete: lupdate brings a copy of each .ts up
# to date with the sources, and the copy may then have no message that is
# unfinished (a new or changed source text, or one never translated) and none
# vanished (a text the sources no longer have), and one message at least.
#   cmake -DLUPDATE=... -DWORK_DIR=... "-DTS_FILES=a.ts;b.ts" "-DSOURCES=x.cpp;..." -P translationscomplete.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
list(JOIN SOURCES "\n" listed)
file(WRITE ${WORK_DIR}/sources.lst "${listed}\n")
set(incomplete)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  configure_file(${ts} ${WORK_DIR}/${name} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -silent -locations none @${WORK_DIR}/sources.lst -ts ${WORK_DIR}/${name}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()
  file(STRINGS ${WORK_DIR}/${name} messages REGEX "<message")
  list(LENGTH messages count)
  if(count EQUAL 0)
    list(APPEND incomplete "${name}: no messages")
  endif()
  # Each open message is read whole, so that the report names its source; a
  # semicolon would split it, as CMake's lists are joined by them.
  file(READ ${WORK_DIR}/${name} text)
  string(REPLACE "&amp;" "&" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"(unfinished|vanished|obsolete)\""
         open "${text}")
  foreach(message IN LISTS open)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*type=\"([a-z]+)\"$" "\\2: \\1" shown "${message}")
    list(APPEND incomplete "${name}: ${shown}")
  endforeach()
  # An empty translation marked finished counts as missing.
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation>(<numerusform></numerusform>[^<]*)*</translation>"
         empty "${text}")
  string(REGEX MATCHALL "<numerusform></numerusform>" empty_forms "${text}")
  foreach(message IN LISTS empty empty_forms)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*$" "\\1" shown "${message}")
    list(APPEND incomplete "${name}: empty: ${shown}")
  endforeach()
  # The check above named each open message, whatever it holds.
  string(REGEX MATCHALL "<translation type=\"(unfinished|vanished|obsolete)\"" flagged "${text}")
  list(LENGTH flagged flagged_count)
  list(LENGTH open open_count)
  if(NOT flagged_count EQUAL open_count)
    list(APPEND incomplete "${name}: ${flagged_count} open messages in all")
  endif()
endforeach()
if(incomplete)
  list(JOIN incomplete "\n  " shown)
  message(FATAL_ERROR "translations not complete:\n  ${shown}")
endif()
message(STATUS "every shipped translation complete")
