# Fails when a C++ source of the project differs from what clang-format makes of it. Every folder
# is searched, so that a new one is checked as soon as it holds a source; the build trees, the
# Node modules the browser tests install and hidden folders hold none of the project's own.
file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h
     ${SOURCE_DIR}/*.cc ${SOURCE_DIR}/*.hpp)
set(sources)
foreach(file IN LISTS found)
  if(NOT file MATCHES "^(build|\\.)|/node_modules/|/\\.")
    list(APPEND sources ${file})
  endif()
endforeach()
if(NOT sources)
  message(FATAL_ERROR "no C++ source found under ${SOURCE_DIR}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources checked")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "clang-format would change the files above")
endif()
