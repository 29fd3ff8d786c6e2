# libFuzzer targets. A fuzzer steers by the coverage of the code it runs, so with CALVORA_FUZZ
# every object of the build is compiled with coverage feedback, not only the targets' own
# sources: each library a target drives is sighted without the target having to name it.
if(CALVORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CALVORA_FUZZ needs clang (libFuzzer)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# calvora_add_fuzzer(<name> SOURCES <file>... LIBS <target>...)
# Declares the fuzz target <name>, linked with libFuzzer's main. Its seeds live in
# fuzz/corpus/<name without the fuzz_ prefix>/, where scripts/run_fuzzers.sh looks for them.
function(calvora_add_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  string(REGEX REPLACE "^fuzz_" "" seeds ${name})
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/fuzz/corpus/${seeds})
    message(FATAL_ERROR "${name} has no seeds in fuzz/corpus/${seeds}")
  endif()
endfunction()
