# Compresses IN into OUT with gzip at its best, without the file's name and
# time, so that the same module gives the same bytes.
#   cmake -DIN=<file> -DOUT=<file.gz> -P gzip_file.cmake
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9 -n -c ${IN} OUTPUT_FILE ${OUT}.new
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUT}.new)
  message(FATAL_ERROR "gzip ${IN} failed: ${status}")
endif()
file(RENAME ${OUT}.new ${OUT})
