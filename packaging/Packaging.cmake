# Installing on Linux as every desktop program installs, and the Debian
# package made from that with CPack:
#   cmake --build build --target package  ->  build/veneer_<version>_amd64.deb
include(GNUInstallDirs)

set(VENEER_MAKER "Quorix" CACHE STRING "The maker named in the package and the AppStream file")
set(VENEER_PACKAGE_MAINTAINER "Quorix Packaging <packaging@quorix.example>" CACHE STRING
  "Maintainer of the Debian package: Name <address>")
set(VENEER_APPSTREAM_ID "com.quorix.Veneer")
set(VENEER_APPSTREAM_DEVELOPER "com.quorix")
# The day this version was made; the man pages, AppStream and the changelog carry it.
set(VENEER_RELEASE_DATE "2026-12-15")
set(VENEER_RELEASE_DATE_RFC2822 "Tue, 15 Dec 2026 12:00:00 +0000")

set(VENEER_DEMO_DIR ${CMAKE_INSTALL_DATADIR}/veneer/demo)
set(VENEER_DEMO_DESIGN ${CMAKE_INSTALL_FULL_DATADIR}/veneer/demo/Config.KEL)
set(packaging ${CMAKE_CURRENT_LIST_DIR})
set(generated ${CMAKE_BINARY_DIR}/packaging)

configure_file(${packaging}/veneer.desktop.in ${generated}/veneer.desktop @ONLY)
configure_file(${packaging}/veneer.metainfo.xml.in
  ${generated}/${VENEER_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/copyright.in ${generated}/copyright @ONLY)
# Man pages and the changelog go compressed, without a time stamp in the
# compressed file, so that the same sources give the same package.
foreach(source veneer.1 keltool.1 changelog)
  configure_file(${packaging}/${source}.in ${generated}/${source} @ONLY)
  execute_process(COMMAND gzip -9nf ${generated}/${source} RESULT_VARIABLE zipped)
  if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "gzip ${generated}/${source} failed")
  endif()
endforeach()

install(TARGETS veneer keltool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/demo/ DESTINATION ${VENEER_DEMO_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/install/icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME veneer.png)
install(FILES ${packaging}/veneer.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${generated}/veneer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${VENEER_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/veneer.1.gz ${generated}/keltool.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/copyright ${generated}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veneer)
set(CPACK_PACKAGE_VENDOR ${VENEER_MAKER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "skinned web browser built from a design file")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "skinned web browser built from a design file
 Veneer has no look of its own: it reads a design file and becomes the
 browser the design describes, with a window cut to the shape of its skin,
 image buttons, labels, address bars and web views on the Chromium engine.
 .
 The package brings a demo design, which the menu entry starts, and keltool,
 which checks, scrambles and unscrambles design files.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VENEER_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The engine's helper program is no library the binaries link.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6webenginecore6-bin")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
