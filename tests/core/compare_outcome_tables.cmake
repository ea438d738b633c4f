# Runs the outcome table tool of this build and the one of a native Linux
# build, and fails unless both write the same bytes.
#   cmake -DTOOL=<exe> [-DEMULATOR=<wine>] -DNATIVE_TOOL=<exe> -DWORK_DIR=<dir>
#         -P compare_outcome_tables.cmake
foreach(var TOOL NATIVE_TOOL WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
set(ours ${WORK_DIR}/outcome_table.txt)
set(native ${WORK_DIR}/outcome_table.native.txt)
file(REMOVE ${ours} ${native})

execute_process(COMMAND ${EMULATOR} ${TOOL} ${ours} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${status}")
endif()
execute_process(COMMAND ${NATIVE_TOOL} ${native} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NATIVE_TOOL} failed: ${status}")
endif()

file(READ ${ours} ours_text)
file(READ ${native} native_text)
string(LENGTH "${native_text}" native_length)
if(native_length LESS 1000)
  message(FATAL_ERROR "the native table is too short to compare: "
    "${native_length} bytes in ${native}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ours} ${native}
  RESULT_VARIABLE differ)
if(differ)
  execute_process(COMMAND diff -u ${native} ${ours})
  message(FATAL_ERROR "${TOOL} writes other bytes than the native build")
endif()
file(SHA256 ${ours} digest)
message(STATUS "the same ${native_length} bytes as the native build, "
  "SHA-256 ${digest}")
