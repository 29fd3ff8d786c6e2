# Installs the build into a scratch prefix and checks what lands where: the program, the menu
# entry that starts it, the icons the entry names, and the metadata that names the entry.
# Run as: cmake -D BUILD_DIR=<build> -D STAGE=<scratch folder> -P check_install.cmake
set(app_id org.calvora.Calvora)
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB_RECURSE installed RELATIVE ${STAGE} ${STAGE}/*)
list(SORT installed)
set(expected
    bin/calvora
    share/applications/${app_id}.desktop
    share/icons/hicolor/32x32/apps/calvora.png
    share/icons/hicolor/scalable/apps/calvora.svg
    share/metainfo/${app_id}.metainfo.xml)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# The menu entry starts the installed program and shows the installed icon.
file(STRINGS ${STAGE}/share/applications/${app_id}.desktop exec REGEX "^Exec=")
file(STRINGS ${STAGE}/share/applications/${app_id}.desktop icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=calvora" OR NOT icon STREQUAL "Icon=calvora")
  message(FATAL_ERROR "the entry says ${exec} and ${icon}")
endif()

# The theme's 32 x 32 folder holds a PNG of that size (width and height open its IHDR chunk).
file(READ ${STAGE}/share/icons/hicolor/32x32/apps/calvora.png signature HEX LIMIT 8)
file(READ ${STAGE}/share/icons/hicolor/32x32/apps/calvora.png size HEX OFFSET 16 LIMIT 8)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "0000002000000020")
  message(FATAL_ERROR "the 32 x 32 icon is no 32 x 32 PNG: ${signature} ${size}")
endif()

# Software centres find the menu entry through the metadata's launchable.
file(READ ${STAGE}/share/metainfo/${app_id}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>")
  message(FATAL_ERROR "the metadata does not launch ${app_id}.desktop")
endif()
