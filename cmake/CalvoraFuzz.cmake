# calvora_add_fuzzer(<name> SOURCES <file>... LIBS <target>...)
# Declares the fuzz target <name>, linked with libFuzzer's main. Its seeds live in
# fuzz/corpus/<name without the fuzz_ prefix>/, where scripts/run_fuzzers.sh looks for them.
# With CALVORA_FUZZ the project's policy (cmake/CalvoraPolicy.cmake) gives every library the
# fuzzer's coverage feedback.
if(CALVORA_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "CALVORA_FUZZ needs clang (libFuzzer)")
endif()

function(calvora_add_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${arg_LIBS} calvora_policy)
  string(REGEX REPLACE "^fuzz_" "" seeds ${name})
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/fuzz/corpus/${seeds})
    message(FATAL_ERROR "${name} has no seeds in fuzz/corpus/${seeds}")
  endif()
endfunction()
