# What `cmake --install` lays out. The program, its libraries and its
# plug-ins share one folder (the plug-ins folder beside the executable, where
# the window looks for them), with a command on the PATH pointing at it. The
# desktop integration: the menu entry, the program icon in the hicolor theme
# and the project file type, opened with the program.
include(GNUInstallDirs)

set(TVL_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/tavrelo)
set(TVL_INSTALLED_PLUGINS TvlGenericDDLExport TvlCppExport TvlCppServicesExport TvlCppModelViewExport
  TvlSourceControlExport TvlSourceControlImport TvlXmlExport TvlMySQLImport TvlPostgreSQLImport
  TvlSQLiteImport TvlJsonImport TvlOdbcImport TvlPrinter)

set_target_properties(Tavrelo TavreloCore Kzeron PROPERTIES INSTALL_RPATH "\$ORIGIN")
set_target_properties(${TVL_INSTALLED_PLUGINS} PROPERTIES INSTALL_RPATH "\$ORIGIN/..")
install(TARGETS Tavrelo TavreloCore Kzeron
  RUNTIME DESTINATION ${TVL_INSTALL_PROGRAM_DIR} COMPONENT program
  LIBRARY DESTINATION ${TVL_INSTALL_PROGRAM_DIR} COMPONENT program)
install(TARGETS ${TVL_INSTALLED_PLUGINS}
  LIBRARY DESTINATION ${TVL_INSTALL_PROGRAM_DIR}/plugins COMPONENT program)
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK \"../${TVL_INSTALL_PROGRAM_DIR}/Tavrelo\" \"\${bin}/tavrelo\" SYMBOLIC)"
  COMPONENT program)

set(desktop_files ${PROJECT_SOURCE_DIR}/launcher/desktop)
install(FILES ${desktop_files}/tavrelo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES ${desktop_files}/tavrelo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT desktop)
install(DIRECTORY ${desktop_files}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT desktop)
