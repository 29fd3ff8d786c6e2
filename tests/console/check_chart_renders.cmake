# Draws a chart with calvora-calc, checks it is well-formed XML and that rsvg-convert renders it
# to a picture of the SVG's size.
execute_process(COMMAND ${CALC} chart --format 8 --focal 50 --aperture 4 --aperture 8
                        --aperture 16 --from 0,5 --to 50
                OUTPUT_FILE ${WORK}/chart.svg RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "calvora-calc chart failed: ${result}")
endif()
execute_process(COMMAND ${XMLLINT} --noout ${WORK}/chart.svg RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "chart.svg is not well-formed XML")
endif()
execute_process(COMMAND ${RSVG_CONVERT} ${WORK}/chart.svg -o ${WORK}/chart.png
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "rsvg-convert failed: ${result} ${errors}")
endif()
# A PNG's width and height are the big-endian words at bytes 16 and 20.
file(READ ${WORK}/chart.png header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000024e000002c0")
  message(FATAL_ERROR "chart.png is not 590 x 704: ${size}")
endif()
