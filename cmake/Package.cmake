# Makes the Debian package: `cmake --build build --target package` writes
# pebblewick_<version>_<architecture>.deb into the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pebblewick)
set(CPACK_PACKAGE_VENDOR Pebblewick)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mathematics games for children in their first school year")
# Debian shows the description line by line as it stands here.
set(CPACK_PACKAGE_DESCRIPTION
    "Pebblewick is a touch app of 23 short games on numbers, adding and subtracting,
number patterns, the date and time, measuring and shapes. It is played with a
finger or a mouse, by a child who barely reads: most games speak their
instruction, and many show how they are played the first time.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Whatever the umask of whoever builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(PEBBLEWICK_MAINTAINER "Pebblewick maintainers <maintainers@pebblewick.invalid>"
    CACHE STRING "Who answers for the Debian package, as \"Name <address>\"")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PEBBLEWICK_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries it links to, with the versions it needs, as dpkg-shlibdeps reads them off the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Where the font comes from Debian's package, the app's package uses it from there rather than
# carrying a second copy.
set(debian_fonts ${CPACK_PACKAGING_INSTALL_PREFIX}/share/fonts)
cmake_path(IS_PREFIX debian_fonts ${ANDIKA_FOLDER} NORMALIZE system_font)
if(system_font)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika (>= 6)")
  file(RELATIVE_PATH CPACK_PEBBLEWICK_FONT_LINK ${CPACK_PACKAGING_INSTALL_PREFIX}/share/pebblewick/fonts
       ${ANDIKA_FOLDER})
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageFont.cmake)
endif()

include(CPack)
