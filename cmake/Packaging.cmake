# The Debian package: `cpack -G DEB` in the build folder (or tools/make_deb.sh) makes tessor_<version>_<arch>.deb,
# installed under /usr with a menu entry, the filter-file MIME type and the icons. Installing by package needs
# no install record or uninstaller: the package manager removes every file it placed.
include(GNUInstallDirs)

if(TARGET Tessor2005)
  install(TARGETS Tessor2005 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(PROGRAMS ${CMAKE_SOURCE_DIR}/data/desktop/tessor DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/tessor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/tessor.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/tessor.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/tessor-filter.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
          RENAME application-x-tessor-filter.svg)
endif()
install(TARGETS tessor-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The demo lotteries, where the program looks for its bundled update source (../share/tessor/updates).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/updates/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tessor/updates)
# The translations of the windows, where the program looks for them (../share/tessor/translations).
if(TESSOR_QM_FILES)
  install(FILES ${TESSOR_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tessor/translations)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessor RENAME copyright)

set(CPACK_PACKAGE_NAME tessor)
set(CPACK_PACKAGE_VENDOR "The Tessor developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Filters, builds, reduces and checks lines for number lotteries")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Tessor keeps a lottery's definition and past draws, builds every line that passes the chosen filters, "
       "reduces long lists with a guarantee, checks lines against past draws and shows statistics.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tessor developers <tessor@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link are found by dpkg-shlibdeps; the platform plugins are loaded, not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own texts (standard buttons, file dialogs) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
