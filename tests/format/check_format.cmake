# Fails when a C++ source of the project differs from what clang-format makes of it.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h
     ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h
     ${SOURCE_DIR}/calc/*.cpp ${SOURCE_DIR}/calc/*.h
     ${SOURCE_DIR}/fuzz/*.cpp ${SOURCE_DIR}/fuzz/*.h
     ${SOURCE_DIR}/help/*.cpp ${SOURCE_DIR}/help/*.h
     ${SOURCE_DIR}/packaging/*.cpp ${SOURCE_DIR}/packaging/*.h
     ${SOURCE_DIR}/settings/*.cpp ${SOURCE_DIR}/settings/*.h
     ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
     ${SOURCE_DIR}/commands/*.cpp ${SOURCE_DIR}/commands/*.h
     ${SOURCE_DIR}/console/*.cpp ${SOURCE_DIR}/console/*.h
     ${SOURCE_DIR}/testing/*.cpp ${SOURCE_DIR}/testing/*.h
     ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.h
     ${SOURCE_DIR}/web/*.cpp ${SOURCE_DIR}/web/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "clang-format would change the files above")
endif()
