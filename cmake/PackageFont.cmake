# Run by CPack before it packs the installed files: the package links the font to the font's own
# package, which also carries its licence.
set(fonts ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/pebblewick/fonts)
file(REMOVE ${fonts}/LICENSE)
foreach(face Andika-Regular.ttf Andika-Bold.ttf)
  file(REMOVE ${fonts}/${face})
  file(CREATE_LINK ${CPACK_PEBBLEWICK_FONT_LINK}/${face} ${fonts}/${face} SYMBOLIC)
endforeach()
