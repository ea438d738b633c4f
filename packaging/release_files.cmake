# Makes the files that tell users and distributions what this release is: the
# AppStream file, the copyright file, the changelog and the manual pages. The
# project's version is the one source of the version; the release date comes
# from CHANGELOG (cmake/release_date.cmake); LICENSE gives the licence text.
#
# Sets COIL_METAINFO, COIL_COPYRIGHT and, on Unix, COIL_CHANGELOG_GZ,
# COIL_MAN_PAGE_GZ and COIL_MAN_PAGE_RU_GZ to the generated files, and
# COIL_HOMEPAGE_URL to COIL_HOMEPAGE checked and without a trailing slash.

set(changelog ${COIL_CHANGELOG})
set(license ${PROJECT_SOURCE_DIR}/LICENSE)
set(metainfo_template ${CMAKE_CURRENT_SOURCE_DIR}/coil-calculator.metainfo.xml.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${license} ${metainfo_template})

# --- The homepage ----------------------------------------------------------
set(COIL_HOMEPAGE_URL "${COIL_HOMEPAGE}")
if(COIL_HOMEPAGE_URL)
  # It goes into XML, a control file and a copyright file as it stands, so
  # it may hold nothing that any of them would read as markup.
  if(NOT COIL_HOMEPAGE_URL MATCHES "^https?://[^ \t\"<>&]+$")
    message(FATAL_ERROR "COIL_HOMEPAGE must be an http(s) address with no "
      "spaces, quotes, '<', '>' or '&': '${COIL_HOMEPAGE_URL}'")
  endif()
  string(REGEX REPLACE "/+$" "" COIL_HOMEPAGE_URL "${COIL_HOMEPAGE_URL}")
endif()

# --- The AppStream file ----------------------------------------------------
file(READ ${metainfo_template} metainfo)
if(NOT COIL_HOMEPAGE_URL)
  string(REGEX REPLACE
    "  <!-- homepage:[^\n]*\n.*  <!-- end of homepage -->\n\n" ""
    metainfo "${metainfo}")
endif()
string(CONFIGURE "${metainfo}" metainfo @ONLY)
set(COIL_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${COIL_APP_ID}.metainfo.xml)
file(CONFIGURE OUTPUT ${COIL_METAINFO} CONTENT "${metainfo}" @ONLY)

# --- What lintian is told -------------------------------------------------
# AppStream 1.0 (Debian 13) warns of a component without a homepage, and
# lintian passes the warning on. An unofficial build has no homepage to name
# (its publisher names one, COIL_HOMEPAGE), so its package says so to the
# lintian of a system with AppStream 1.0; Debian 12's AppStream 0.16 asks
# for no homepage, and its lintian knows no such tag.
set(COIL_LINTIAN_OVERRIDES "")
find_program(COIL_APPSTREAMCLI appstreamcli)
if(NOT COIL_HOMEPAGE_URL AND COIL_APPSTREAMCLI)
  execute_process(COMMAND ${COIL_APPSTREAMCLI} --version
    OUTPUT_VARIABLE appstream_version ERROR_QUIET)
  if(appstream_version MATCHES "AppStream version: ([0-9]+)" AND
      CMAKE_MATCH_1 GREATER_EQUAL 1)
    set(COIL_LINTIAN_OVERRIDES
      ${CMAKE_CURRENT_BINARY_DIR}/lintian/coil-calculator)
    file(CONFIGURE OUTPUT ${COIL_LINTIAN_OVERRIDES} CONTENT
"# An unofficial build names no homepage: its publisher does.
coil-calculator: appstream-metadata-validation-failed
" @ONLY)
  endif()
endif()

# --- The copyright file, machine-readable, with LICENSE's text -------------
file(READ ${license} license_text)
if(NOT license_text MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.*)$")
  message(FATAL_ERROR "LICENSE has no 'Copyright (c) ...' line before its text")
endif()
set(copyright_holders "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" license_body)
# The copyright format indents a licence text by one space and marks its
# empty lines with a lone dot.
string(REPLACE "\n\n" "\n.\n" license_body "${license_body}")
string(REPLACE "\n" "\n " license_body "${license_body}")
set(copyright_source "")
if(COIL_HOMEPAGE_URL)
  set(copyright_source "Source: ${COIL_HOMEPAGE_URL}\n")
endif()
set(COIL_COPYRIGHT ${CMAKE_CURRENT_BINARY_DIR}/copyright)
file(CONFIGURE OUTPUT ${COIL_COPYRIGHT} CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: coil-calculator
${copyright_source}
Files: *
Copyright: ${copyright_holders}
License: Expat
 ${license_body}
" @ONLY)

# --- The manual pages ------------------------------------------------------
configure_file(${PROJECT_SOURCE_DIR}/man/coil-calculator.1.in
  ${CMAKE_CURRENT_BINARY_DIR}/man/coil-calculator.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/man/ru/coil-calculator.1.in
  ${CMAKE_CURRENT_BINARY_DIR}/man/ru/coil-calculator.1 @ONLY)

# --- Compressed as Debian's policy asks: the most, and no name or time -----
# Manual pages and a compressed changelog belong to Unix desktops only.
if(NOT UNIX)
  return()
endif()
find_program(COIL_GZIP gzip REQUIRED)
# gzip_copy(<source> <output.gz>)
function(gzip_copy source output)
  get_filename_component(plain ${output} NAME_WLE)
  get_filename_component(output_dir ${output} DIRECTORY)
  set(work_dir ${output_dir}/gzip-${plain})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${work_dir}/${plain}
    COMMAND ${COIL_GZIP} -9nf ${work_dir}/${plain}
    COMMAND ${CMAKE_COMMAND} -E rename ${work_dir}/${plain}.gz ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()

set(COIL_CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
set(COIL_MAN_PAGE_GZ ${CMAKE_CURRENT_BINARY_DIR}/man/coil-calculator.1.gz)
set(COIL_MAN_PAGE_RU_GZ ${CMAKE_CURRENT_BINARY_DIR}/man/ru/coil-calculator.1.gz)
gzip_copy(${changelog} ${COIL_CHANGELOG_GZ})
gzip_copy(${CMAKE_CURRENT_BINARY_DIR}/man/coil-calculator.1 ${COIL_MAN_PAGE_GZ})
gzip_copy(${CMAKE_CURRENT_BINARY_DIR}/man/ru/coil-calculator.1
  ${COIL_MAN_PAGE_RU_GZ})
add_custom_target(coil_release_files ALL
  DEPENDS ${COIL_CHANGELOG_GZ} ${COIL_MAN_PAGE_GZ} ${COIL_MAN_PAGE_RU_GZ})
