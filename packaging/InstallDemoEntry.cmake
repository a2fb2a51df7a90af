# Run when installing: the desktop entry and the man pages name the demo
# design where this installation puts it (CPack installs to /usr, a plain
# "cmake --install" to /usr/local unless told otherwise).
# VENEER_PACKAGING, VENEER_STAGING, VENEER_DEMO_DIR, PROJECT_VERSION,
# VENEER_RELEASE_DATE, DATADIR and MANDIR are set by the caller.
set(VENEER_DEMO_DESIGN "${CMAKE_INSTALL_PREFIX}/${VENEER_DEMO_DIR}/Config.KEL")
file(MAKE_DIRECTORY "${VENEER_STAGING}")
configure_file("${VENEER_PACKAGING}/veneer.desktop.in" "${VENEER_STAGING}/veneer.desktop" @ONLY)
foreach(page veneer.1 keltool.1)
  configure_file("${VENEER_PACKAGING}/${page}.in" "${VENEER_STAGING}/${page}" @ONLY)
  # Compressed without a time stamp, so that the same sources give the same package.
  execute_process(COMMAND gzip -9nf "${VENEER_STAGING}/${page}" RESULT_VARIABLE zipped)
  if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "gzip ${VENEER_STAGING}/${page} failed")
  endif()
endforeach()
file(INSTALL "${VENEER_STAGING}/veneer.desktop"
  DESTINATION "${CMAKE_INSTALL_PREFIX}/${DATADIR}/applications")
file(INSTALL "${VENEER_STAGING}/veneer.1.gz" "${VENEER_STAGING}/keltool.1.gz"
  DESTINATION "${CMAKE_INSTALL_PREFIX}/${MANDIR}/man1")
