# coil_add_windows_resources(<target>)
#
# Gives a Windows program target its resources: the project's icon as a
# multi-size .ico (resource id 1), made from packaging/'s SVG at build time;
# a VERSIONINFO from the project's version, in Russian and English; and the
# manifest (common controls 6, per-monitor DPI awareness, asInvoker, the
# supported Windows versions). Needs rsvg-convert (librsvg2-bin) and icotool
# (icoutils) on the build machine, and the RC language (windres).

# The sizes Windows asks an icon for: 16 to 48 at 100 % to 200 % in lists,
# menus and the taskbar, 64 and 256 in Explorer's large views. 256 is stored
# as PNG, as Windows Vista and later read it; the others as bitmaps, which
# every Windows reads.
set(COIL_ICON_SIZES 16 20 24 32 40 48 64)
set(COIL_ICON_PNG_SIZE 256)

set(COIL_WINDOWS_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})

function(coil_add_windows_resources target)
  enable_language(RC)
  find_program(COIL_RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(COIL_ICOTOOL icotool REQUIRED)

  set(svg ${PROJECT_SOURCE_DIR}/packaging/coil-calculator.svg)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(COIL_ICO ${out_dir}/coil-calculator.ico)
  set(COIL_MANIFEST ${out_dir}/coil-calculator.manifest)
  set(rc ${out_dir}/coil-calculator.rc)

  set(render_commands "")
  set(bitmaps "")
  foreach(size IN LISTS COIL_ICON_SIZES COIL_ICON_PNG_SIZE)
    list(APPEND render_commands COMMAND ${COIL_RSVG_CONVERT}
      --width ${size} --height ${size} --keep-aspect-ratio
      --output ${out_dir}/icon-${size}.png ${svg})
    if(NOT size IN_LIST COIL_ICON_PNG_SIZE)
      list(APPEND bitmaps ${out_dir}/icon-${size}.png)
    endif()
  endforeach()
  add_custom_command(OUTPUT ${COIL_ICO}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    ${render_commands}
    COMMAND ${COIL_ICOTOOL} --create --output ${COIL_ICO} ${bitmaps}
      --raw=${out_dir}/icon-${COIL_ICON_PNG_SIZE}.png
    DEPENDS ${svg}
    COMMENT "Making the program's icon from ${svg}"
    VERBATIM)

  # 1.0.0 becomes 1,0,0,0 for VERSIONINFO and 1.0.0.0 for the manifest.
  set(COIL_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  string(APPEND COIL_VERSION_QUAD ".${PROJECT_VERSION_PATCH}.0")
  string(REPLACE "." "," COIL_VERSION_COMMAS ${COIL_VERSION_QUAD})
  set(COIL_DESCRIPTION_EN "Single-layer air-core coil calculator")
  set(COIL_DESCRIPTION_RU
    "Расчёт однослойных цилиндрических катушек без сердечника")
  configure_file(${COIL_WINDOWS_RESOURCES_DIR}/coil-calculator.manifest.in
    ${COIL_MANIFEST} @ONLY)
  configure_file(${COIL_WINDOWS_RESOURCES_DIR}/coil-calculator.rc.in
    ${rc} @ONLY)

  # windres does not see through ICON and RT_MANIFEST statements for the
  # files they name, so the object depends on them by hand.
  set_source_files_properties(${rc} PROPERTIES
    OBJECT_DEPENDS "${COIL_ICO};${COIL_MANIFEST}")
  target_sources(${target} PRIVATE ${rc} ${COIL_ICO})
  # The installer shows the same icon.
  set_property(TARGET ${target} PROPERTY COIL_ICON_FILE ${COIL_ICO})
endfunction()
