# Installs the program like a Linux desktop program: the executable, its menu entry, its
# icon and its AppStream description, each in its standard place under the prefix.
include(GNUInstallDirs)

set(HORAXIS_ID fr.horaxis.Horaxis)
set(_paquet ${PROJECT_SOURCE_DIR}/packaging/linux)

install(TARGETS horaxis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_paquet}/${HORAXIS_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_paquet}/${HORAXIS_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_paquet}/${HORAXIS_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
