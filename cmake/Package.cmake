# `cpack -G DEB` in the build directory makes tovrel_<version>_<arch>.deb of
# what `cmake --install` puts under /usr, with the documents Debian asks of
# every package. Its dependencies come from the binaries (dpkg-shlibdeps).
# The changelog's newest entry takes the version and date of this build.
set(TOVREL_CHANGELOG ${CMAKE_BINARY_DIR}/package/changelog)
set(TOVREL_CHANGELOG_GZ ${TOVREL_CHANGELOG}.gz)
configure_file(${CMAKE_SOURCE_DIR}/resources/package/changelog ${TOVREL_CHANGELOG} @ONLY)
add_custom_command(
  OUTPUT ${TOVREL_CHANGELOG_GZ}
  COMMAND ${TOVREL_GZIP} -9n -c ${TOVREL_CHANGELOG} > ${TOVREL_CHANGELOG_GZ}
  DEPENDS ${TOVREL_CHANGELOG}
  COMMENT "Compressing the package's changelog")
add_custom_target(tovrel_package_changelog ALL DEPENDS ${TOVREL_CHANGELOG_GZ})
install(FILES ${CMAKE_SOURCE_DIR}/resources/package/copyright ${TOVREL_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tovrel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tovrel developers <maintainers@users.noreply.c-seed-8f75d4b9.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tovrel.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without a Simplified Chinese font the Han characters show as boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "look up cheats for Famicom games, in Simplified Chinese
Tovrel looks up cheats, secrets and passwords for Famicom games, for
Chinese-speaking players. Type part of a game's title, pick a title in the
list with the mouse or the keyboard, and read that game's cheats. All of its
text is Simplified Chinese; the whole cheat list travels inside the program.
.
This package holds the window, tovrel, and the terminal front end,
tovrel-cli.")
include(CPack)
