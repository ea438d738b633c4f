# The release this source tree is: CHANGELOG's newest entry, which must be
# the project's version. Sets COIL_RELEASE_DATE (2026-12-13), for AppStream
# and the manual pages, and COIL_RELEASE_EPOCH, the entry's time in seconds
# since 1970, which stamps every file in the packages. Both are read with
# CMake alone, so that any host can build the packages.

set(COIL_CHANGELOG ${PROJECT_SOURCE_DIR}/CHANGELOG)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${COIL_CHANGELOG})

file(STRINGS ${COIL_CHANGELOG} changelog_lines ENCODING UTF-8)
list(GET changelog_lines 0 newest_heading)
if(NOT newest_heading MATCHES "^coil-calculator \\(([^)]+)\\) ")
  message(FATAL_ERROR "CHANGELOG does not begin with an entry heading: "
    "'${newest_heading}'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG's newest entry is ${CMAKE_MATCH_1}, the "
    "project is ${PROJECT_VERSION}: add an entry for the new version")
endif()

# The first trailer line belongs to the newest entry; its time is RFC 5322's,
# "Sun, 13 Dec 2026 12:00:00 +0000".
set(trailer_time "")
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- .*>  (.*)$")
    set(trailer_time "${CMAKE_MATCH_1}")
    break()
  endif()
endforeach()
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month -1)
if(trailer_time MATCHES "^[A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
  set(day ${CMAKE_MATCH_1})
  list(FIND month_names "${CMAKE_MATCH_2}" month)
  set(year ${CMAKE_MATCH_3})
  set(clock ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6})
  set(zone_sign ${CMAKE_MATCH_7})
  set(zone ${CMAKE_MATCH_8} ${CMAKE_MATCH_9})
endif()
if(month LESS 0)
  message(FATAL_ERROR "CHANGELOG's newest entry has no trailer line with a "
    "date such as ' -- Name <address>  Sun, 13 Dec 2026 12:00:00 +0000'")
endif()
math(EXPR month "${month} + 1")
# Two-digit fields without their leading zero: "05" is 5.
foreach(part day clock zone)
  list(TRANSFORM ${part} REPLACE "^0([0-9])$" "\\1")
endforeach()

set(COIL_RELEASE_DATE ${year}-)
if(month LESS 10)
  string(APPEND COIL_RELEASE_DATE 0)
endif()
string(APPEND COIL_RELEASE_DATE ${month}-)
if(day LESS 10)
  string(APPEND COIL_RELEASE_DATE 0)
endif()
string(APPEND COIL_RELEASE_DATE ${day})

# Days since 1970-01-01 of a date in the proleptic Gregorian calendar, with
# the year taken from March, so that February's leap day comes last.
if(month LESS_EQUAL 2)
  math(EXPR march_year "${year} - 1")
  math(EXPR march_month "${month} + 9")
else()
  set(march_year ${year})
  math(EXPR march_month "${month} - 3")
endif()
math(EXPR days "${march_year} * 365 + ${march_year} / 4 - ${march_year} / 100 + ${march_year} / 400 + (153 * ${march_month} + 2) / 5 + ${day} - 1 - 719468")
list(GET clock 0 hours)
list(GET clock 1 minutes)
list(GET clock 2 seconds)
list(GET zone 0 zone_hours)
list(GET zone 1 zone_minutes)
math(EXPR COIL_RELEASE_EPOCH "${days} * 86400 + ${hours} * 3600 + ${minutes} * 60 + ${seconds} - (${zone_sign}1) * (${zone_hours} * 3600 + ${zone_minutes} * 60)")
