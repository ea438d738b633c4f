# coil_add_windows_resources(<target>)
#
# Gives a Windows program target its resources: the project's icon
# (coil-calculator.ico here, resource id 1, made from packaging/'s SVG by
# scripts/windows_icon.sh); a VERSIONINFO from the project's version, in
# Russian and English; and the manifest (common controls 6, per-monitor DPI
# awareness, asInvoker, the supported Windows versions). Needs the RC
# language (windres, or Microsoft's rc) and nothing else.

set(COIL_WINDOWS_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})

function(coil_add_windows_resources target)
  enable_language(RC)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(COIL_ICO ${COIL_WINDOWS_RESOURCES_DIR}/coil-calculator.ico)
  set(COIL_MANIFEST ${out_dir}/coil-calculator.manifest)
  set(rc ${out_dir}/coil-calculator.rc)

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
