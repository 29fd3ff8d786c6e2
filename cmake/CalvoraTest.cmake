# GoogleTest for the suite, and calvora_add_test.
enable_testing()
# A packaged GoogleTest library is built for libstdc++; a build with libc++ (CALVORA_LIBCXX, the
# libcxx preset) compiles it from the sources the distribution ships beside it.
if(CALVORA_LIBCXX)
  find_path(CALVORA_GTEST_SOURCE googletest/CMakeLists.txt PATHS /usr/src/googletest
            DOC "Build GoogleTest from this source folder" REQUIRED)
endif()
if(CALVORA_GTEST_SOURCE)
  set(INSTALL_GTEST OFF)
  add_subdirectory(${CALVORA_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# calvora_add_test(NAME SOURCES file... [LIBS lib...] [QT])
# One GoogleTest program, its cases registered with CTest. QT: run inside one QApplication on
# the offscreen platform (tests/support/qt_test_main.cpp).
function(calvora_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} calvora_policy)
  if(arg_QT)
    calvora_qt_target(${name})
    target_link_libraries(${name} PRIVATE calvora_qt_test_main Qt6::Test)
    gtest_discover_tests(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
                         DISCOVERY_TIMEOUT 60)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${name})
  endif()
endfunction()
