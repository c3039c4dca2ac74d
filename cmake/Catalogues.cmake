# The texts are written in Russian; the English catalogues (Qt Linguist .ts files) are compiled
# with lrelease and built into the programs under :/i18n/. lrelease comes alone
# (qt6-l10n-tools), without the CMake package of Qt's tools.
find_program(VANTREL_LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
  /usr/lib/qt6/bin REQUIRED)

# vantrel_add_catalogues(TARGET RESOURCE_NAME CATALOGUE...): each catalogue, compiled, into TARGET.
function(vantrel_add_catalogues target resource)
  set(compiled)
  foreach(catalogue IN LISTS ARGN)
    get_filename_component(name ${catalogue} NAME_WE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${VANTREL_LRELEASE} -silent ${catalogue} -qm ${qm}
      DEPENDS ${catalogue})
    list(APPEND compiled ${qm})
  endforeach()
  qt_add_resources(${target} ${resource} PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
    OPTIONS --no-zstd FILES ${compiled})
endfunction()
