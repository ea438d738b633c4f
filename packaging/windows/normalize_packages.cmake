# Run by CPack once it has made the packages: rewrites each zip in one
# canonical form (normalize_zip.py says why), so that two builds give the
# same bytes.
find_program(python3 python3 REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.zip$")
    execute_process(COMMAND ${python3}
        ${CMAKE_CURRENT_LIST_DIR}/normalize_zip.py ${package}
        ${CPACK_COIL_SOURCE_DATE_EPOCH}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
