# Lays out the delivered package in PACKAGE and packs it into ARCHIVE.
# Run with cmake -P; PACKAGE, ARCHIVE, DEMO, ICON, BROWSER, SOUND and
# INSTALLER given, and ENGINE and CORE (the library the browser shares with
# it) where the engine is a module.
set(folder ${PACKAGE}/vrmb_browser)
file(REMOVE_RECURSE ${PACKAGE})
file(MAKE_DIRECTORY ${folder}/uninst)
file(COPY ${DEMO}/ DESTINATION ${folder})
file(COPY ${BROWSER} DESTINATION ${folder})
# The browser looks for its library and modules beside itself first.
file(COPY ${SOUND} ${ENGINE} ${CORE} DESTINATION ${folder})
file(COPY ${INSTALLER} DESTINATION ${PACKAGE})
file(COPY ${INSTALLER} DESTINATION ${folder}/uninst)
# A shortcut shows the picture named after its program.
get_filename_component(browser_name ${BROWSER} NAME_WE)
get_filename_component(installer_name ${INSTALLER} NAME_WE)
file(COPY_FILE ${ICON} ${folder}/${browser_name}.png)
file(COPY_FILE ${ICON} ${folder}/uninst/${installer_name}.png)
get_filename_component(installer_file ${INSTALLER} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${ARCHIVE} ${installer_file} vrmb_browser
  WORKING_DIRECTORY ${PACKAGE} RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "Packing ${ARCHIVE} failed")
endif()
