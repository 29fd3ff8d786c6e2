# Puts the static site together: the page's files, the engine's two modules, the help document,
# the table of camera bodies and the icons; the page's first script; the page's modules bundled
# by esbuild; the window written into the
# page by the engine (prerender.mjs, under node), with the build's digest, the buttons' pictures
# and what else the page shares with the desktop (captions, colours, sizes); then
# the service worker with the list of those files and a version that changes whenever one of
# them does.
# cmake -DSOURCE=web/site -DRESOURCES=resources -DENGINE=<dir> -DBODIES=<table> -DOUT=<site>
#       -P stage_site.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(COPY "${SOURCE}/" DESTINATION "${OUT}" PATTERN "*.in" EXCLUDE)
file(COPY "${ENGINE}/calvora-calculator.mjs" "${ENGINE}/calvora-calculator.wasm"
     "${ENGINE}/calvora-tools.mjs" "${ENGINE}/calvora-tools.wasm" "${RESOURCES}/aide.rtf"
     "${RESOURCES}/help_en.rtf" "${BODIES}"
     "${RESOURCES}/linux/calvora.svg" DESTINATION "${OUT}")
# The Photo tool's EXIF reader, as web/package-lock.json pins it (npm ci in web/, which
# scripts/web.sh runs): its ES module and its licence, loaded by the page only to read a photo.
set(exifr "${SOURCE}/../node_modules/exifr")
if(NOT EXISTS "${exifr}/dist/full.esm.mjs")
  message(FATAL_ERROR "exifr is missing: run npm ci in web/ (scripts/web.sh build does)")
endif()
file(MAKE_DIRECTORY "${OUT}/js/vendor")
file(COPY_FILE "${exifr}/dist/full.esm.mjs" "${OUT}/js/vendor/exifr.mjs")
file(COPY_FILE "${exifr}/LICENSE" "${OUT}/js/vendor/exifr.LICENSE.txt")
find_program(RSVG rsvg-convert REQUIRED)
foreach(size 192 512)
  execute_process(COMMAND "${RSVG}" -w ${size} -h ${size} -o "${OUT}/calvora-${size}.png"
                          "${RESOURCES}/linux/calvora.svg" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The first script: the painter of the controls' state, the decimal separator and what it draws
# first, in one classic script that leaves no name behind it.
file(READ "${OUT}/js/paint-state.js" painter)
file(READ "${OUT}/js/separator.js" separator)
string(APPEND painter "\n${separator}")
string(REPLACE "export function " "function " painter "${painter}")
string(REPLACE "export const " "const " painter "${painter}")
file(READ "${SOURCE}/../first_paint.js" first)
# The scripts ask the browser, by their first line, to compile all their functions at once
# beside the page's thread as they stream, rather than each on the page's thread when first
# called: those the page reads before the engine takes over run nearly all of theirs at once.
set(compile_all "//# allFunctionsCalledOnLoad")
file(WRITE "${OUT}/js/first-paint.js"
     "${compile_all}\n\"use strict\";\n(() => {\n${painter}\n${first}})();\n")
file(READ "${OUT}/calvora-calculator.mjs" calculator_glue)
file(WRITE "${OUT}/calvora-calculator.mjs" "${compile_all}\n${calculator_glue}")

# The page's modules bundled, so that the window goes live after a few files rather than after
# each of its modules found and read one by one: each module the page or another module loads
# by itself keeps its name, what several of them share goes into chunks they all import, and
# the modules folded into them leave the site. The engine's modules and the EXIF reader stay
# apart.
set(entries main.js calculator.js tools.js help.js planning.js planning-link-bar.js photo-reader.js)
list(TRANSFORM entries PREPEND "${SOURCE}/js/" OUTPUT_VARIABLE entry_paths)
file(GLOB modules RELATIVE "${SOURCE}/js" "${SOURCE}/js/*.js")
list(REMOVE_ITEM modules ${entries})
list(TRANSFORM modules PREPEND "${OUT}/js/")
file(REMOVE ${modules})
find_program(ESBUILD esbuild REQUIRED)
execute_process(COMMAND "${ESBUILD}" ${entry_paths} --bundle --splitting --format=esm --charset=utf8
                        "--banner:js=${compile_all}"
                        --outbase=${SOURCE}/js --outdir=${OUT}/js --log-level=warning
                        --external:../calvora-calculator.mjs --external:../calvora-tools.mjs
                        --external:./vendor/exifr.mjs
                COMMAND_ERROR_IS_FATAL ANY)

# The build: a digest of everything the page is made from, so that a picture of the controls
# kept by another build is never drawn by this one.
file(GLOB_RECURSE made RELATIVE "${OUT}" "${OUT}/*")
list(SORT made)
set(made_digests "")
foreach(f IN LISTS made)
  file(SHA256 "${OUT}/${f}" digest)
  string(APPEND made_digests "${f} ${digest}\n")
endforeach()
string(SHA256 build "${made_digests}")
string(SUBSTRING "${build}" 0 16 build)

find_program(NODE node REQUIRED)
execute_process(COMMAND "${NODE}" "${SOURCE}/../prerender.mjs" "${OUT}" "${build}"
                        "${RESOURCES}/pictures"
                COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files RELATIVE "${OUT}" "${OUT}/*")
list(SORT files)
set(listed "\"./\"")
set(digests "")
foreach(f IN LISTS files)
  string(APPEND listed ", \"${f}\"")
  file(SHA256 "${OUT}/${f}" digest)
  string(APPEND digests "${f} ${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 SITE_VERSION)
set(SITE_FILES "${listed}")
configure_file("${SOURCE}/sw.js.in" "${OUT}/sw.js" @ONLY)
