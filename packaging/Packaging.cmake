# Installing on Linux as every desktop program installs, and the Debian
# package made from that with CPack:
#   cmake --build build --target package  ->  build/veneer_<version>_amd64.deb
include(GNUInstallDirs)

set(VENEER_MAKER "Quorix" CACHE STRING "The maker named in the package and the AppStream file")
set(VENEER_PACKAGE_MAINTAINER "Quorix Packaging <packaging@quorix.example>" CACHE STRING
  "Maintainer of the Debian package: Name <address>")
set(VENEER_APPSTREAM_ID "com.quorix.veneer")
# The day this version was made; the man pages, AppStream and the changelog carry it.
set(VENEER_RELEASE_DATE "2026-12-15")
set(VENEER_RELEASE_DATE_RFC2822 "Tue, 15 Dec 2026 12:00:00 +0000")

set(VENEER_DEMO_DIR ${CMAKE_INSTALL_DATADIR}/veneer/demo)
set(packaging ${CMAKE_CURRENT_LIST_DIR})
set(generated ${CMAKE_BINARY_DIR}/packaging)

configure_file(${packaging}/veneer.metainfo.xml.in
  ${generated}/${VENEER_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/copyright.in ${generated}/copyright @ONLY)
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${generated}/changelog RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  message(FATAL_ERROR "gzip ${generated}/changelog failed")
endif()

install(TARGETS veneer keltool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS veneercore LIBRARY DESTINATION ${VENEER_LIBRARY_DIR})
install(TARGETS veneersound veneerenginemodule LIBRARY DESTINATION ${VENEER_MODULE_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/demo/ DESTINATION ${VENEER_DEMO_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/install/icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME veneer.png)
install(FILES ${packaging}/veneer.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${generated}/${VENEER_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/copyright ${generated}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/veneer)
install(CODE "
  set(VENEER_PACKAGING \"${packaging}\")
  set(VENEER_STAGING \"${generated}/installed\")
  set(VENEER_DEMO_DIR \"${VENEER_DEMO_DIR}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(VENEER_RELEASE_DATE \"${VENEER_RELEASE_DATE}\")
  set(DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  set(MANDIR \"${CMAKE_INSTALL_MANDIR}\")
  include(\"${packaging}/InstallDemoEntry.cmake\")
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veneer)
set(CPACK_PACKAGE_VENDOR ${VENEER_MAKER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Installed to /usr under a staging folder given as DESTDIR, so that the
# files made when installing name /usr, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "skinned web browser built from a design file")
set(CPACK_PACKAGE_DESCRIPTION "Veneer has no look of its own: it reads a design file and becomes the
browser the design describes, with a window cut to the shape of its skin,
image buttons, labels, address bars and web views on the Chromium engine.

The package brings a demo design, which the menu entry starts, and keltool,
which checks, scrambles and unscrambles design files.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VENEER_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
