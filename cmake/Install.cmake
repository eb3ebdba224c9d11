# Install rules shared by the front ends.
include(GNUInstallDirs)
find_program(TOVREL_GZIP gzip REQUIRED)
# Directories made by the install (and so in the package) are rwxr-xr-x,
# whatever the umask of whoever builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Installs a manual page of section 1 from docs/man/, its footer's date and
# version filled in, compressed as Debian wants it (no name or time stamp in
# the gzip header, so builds agree).
function(tovrel_install_manual page)
  set(filled ${CMAKE_BINARY_DIR}/man/${page}.1)
  set(compressed ${filled}.gz)
  configure_file(${CMAKE_SOURCE_DIR}/docs/man/${page}.1 ${filled} @ONLY)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${TOVREL_GZIP} -9n -c ${filled} > ${compressed}
    DEPENDS ${filled}
    COMMENT "Compressing the manual page ${page}(1)")
  add_custom_target(${page}_manual ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
