# Run by CPack on the staged files before it packs them: the compiler's version notes
# (the .comment section) are no part of what a program needs, and Debian strips them.
file(GLOB_RECURSE dateien LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/lib/*.so")
foreach(datei ${dateien})
  execute_process(COMMAND "${CPACK_KUGELWERK_OBJCOPY}" --remove-section=.comment "${datei}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objcopy --remove-section=.comment ${datei}: ${status}")
  endif()
endforeach()
