# calvora_policy: how the project compiles its own code, linked PRIVATE by every target it
# builds (GoogleTest and the other libraries it uses keep their own flags). Every include names
# its folder from the root ("window_model/controls.h", "ui/base_window.h"); the warnings are the same on
# GCC and clang, errors with CALVORA_WERROR; the sanitizers come with CALVORA_SANITIZE and
# CALVORA_FUZZ.
add_library(calvora_policy INTERFACE)
target_include_directories(calvora_policy INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(calvora_policy INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
# GCC's -Wconversion leaves sign changes alone in C++, clang's does not: the same warnings on both.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(calvora_policy INTERFACE -Wno-sign-conversion)
endif()
if(CALVORA_WERROR)
  target_compile_options(calvora_policy INTERFACE -Werror)
endif()
if(CALVORA_SANITIZE OR CALVORA_FUZZ)
  target_compile_options(calvora_policy INTERFACE -fsanitize=address,undefined
                         -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(calvora_policy INTERFACE -fsanitize=address,undefined)
endif()
# A fuzzer steers by the coverage of the code it runs, so with CALVORA_FUZZ every library of the
# project is compiled with coverage feedback, not only the fuzz targets' own sources: each
# library a target drives is sighted without the target having to name it.
if(CALVORA_FUZZ)
  target_compile_options(calvora_policy INTERFACE -fsanitize=fuzzer-no-link)
endif()
