# Runs the outcome table tool of this build and fails unless it writes the
# same bytes as the one of a native Linux build, or as the table kept in the
# sources: every build, on every release and processor, must compute and
# write the same.
#   cmake -DTOOL=<exe> [-DEMULATOR=<wine>] -DWORK_DIR=<dir>
#         (-DNATIVE_TOOL=<exe> | -DEXPECTED=<file>)
#         -P compare_outcome_tables.cmake
foreach(var TOOL WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
if(NOT DEFINED NATIVE_TOOL AND NOT DEFINED EXPECTED)
  message(FATAL_ERROR "neither NATIVE_TOOL nor EXPECTED is set")
endif()
file(MAKE_DIRECTORY ${WORK_DIR})
set(ours ${WORK_DIR}/outcome_table.txt)
file(REMOVE ${ours})

execute_process(COMMAND ${EMULATOR} ${TOOL} ${ours} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${status}")
endif()
if(DEFINED EXPECTED)
  set(theirs ${EXPECTED})
  set(whose "the table kept in the sources")
else()
  set(theirs ${WORK_DIR}/outcome_table.native.txt)
  set(whose "the native build")
  file(REMOVE ${theirs})
  execute_process(COMMAND ${NATIVE_TOOL} ${theirs} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NATIVE_TOOL} failed: ${status}")
  endif()
endif()

file(READ ${ours} ours_text)
file(READ ${theirs} their_text)
string(LENGTH "${their_text}" their_length)
if(their_length LESS 1000)
  message(FATAL_ERROR "the table to compare with is too short: "
    "${their_length} bytes in ${theirs}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ours} ${theirs}
  RESULT_VARIABLE differ)
if(differ)
  execute_process(COMMAND diff -u ${theirs} ${ours})
  message(FATAL_ERROR "${TOOL} writes other bytes than ${whose}")
endif()
file(SHA256 ${ours} digest)
message(STATUS "the same ${their_length} bytes as ${whose}, "
  "SHA-256 ${digest}")
