# Installs the build into a scratch prefix and checks what lands where: the two programs and
# their manual pages, the menu entry, the icons the entry names in every size of the theme, the
# metadata that names the entry, and the copyright and changelog of the package.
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
set(icon_sizes 16 22 24 32 48 64 128 256)
set(expected
    bin/calvora
    bin/calvora-calc
    share/applications/${app_id}.desktop
    share/doc/calvora/changelog.gz
    share/doc/calvora/copyright
    share/lintian/overrides/calvora
    share/man/fr/man1/calvora-calc.1.gz
    share/man/fr/man1/calvora.1.gz
    share/man/man1/calvora-calc.1.gz
    share/man/man1/calvora.1.gz
    share/icons/hicolor/scalable/apps/calvora.svg
    share/metainfo/${app_id}.metainfo.xml)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/calvora.png)
endforeach()
list(SORT expected)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# The menu entry shows the installed icon, and the window it opens is matched to it by its class.
file(STRINGS ${STAGE}/share/applications/${app_id}.desktop icon REGEX "^Icon=")
file(STRINGS ${STAGE}/share/applications/${app_id}.desktop wm_class REGEX "^StartupWMClass=")
if(NOT icon STREQUAL "Icon=calvora" OR NOT wm_class STREQUAL "StartupWMClass=calvora")
  message(FATAL_ERROR "the entry says ${icon} and ${wm_class}")
endif()

# Each size folder holds a PNG of that size (width and height open its IHDR chunk).
foreach(size IN LISTS icon_sizes)
  set(png ${STAGE}/share/icons/hicolor/${size}x${size}/apps/calvora.png)
  file(READ ${png} signature HEX LIMIT 8)
  file(READ ${png} dimensions HEX OFFSET 16 LIMIT 8)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" side "${side}")
  string(LENGTH "${side}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${zeros}${side}${zeros}${side}")
    message(FATAL_ERROR "the ${size} x ${size} icon is no PNG of that size: ${signature} ${dimensions}")
  endif()
endforeach()

# Software centres find the menu entry through the metadata's launchable.
file(READ ${STAGE}/share/metainfo/${app_id}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>")
  message(FATAL_ERROR "the metadata does not launch ${app_id}.desktop")
endif()
