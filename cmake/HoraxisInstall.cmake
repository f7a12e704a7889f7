# Installs the program like a Linux desktop program: the executable, its menu entry, its
# icon, its AppStream description and its man page, each in its standard place under the
# prefix. The Debian package installs exactly these (debian/rules), so scripts/check-install
# checks this list file by file.
include(GNUInstallDirs)

set(HORAXIS_ID fr.horaxis.Horaxis)
set(_paquet ${PROJECT_SOURCE_DIR}/packaging/linux)

install(TARGETS horaxis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_paquet}/${HORAXIS_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_paquet}/${HORAXIS_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_paquet}/${HORAXIS_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The man page carries the project's version and date.
configure_file(${_paquet}/Horaxis.1.in ${PROJECT_BINARY_DIR}/packaging/Horaxis.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/Horaxis.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
