# Run by CPack on the staged package: removes the .comment section (the compilers' version
# strings) from the installed programs, as Debian strips its own.
file(GLOB_RECURSE programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_CALVORA_OBJCOPY} --remove-section=.comment ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
