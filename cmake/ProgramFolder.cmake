# Installs a program into the program folder: bin/ at build time already holds it;
# `cmake --install` copies the same set into one folder and links the programs into bin.
function(tesselvane_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${TESSELVANE_INSTALL_DIR})
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"../${TESSELVANE_INSTALL_DIR}/$<TARGET_FILE_NAME:${target}>\"
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\" SYMBOLIC)")
endfunction()

# Copies a data file into the program folder of the build tree and installs it beside the programs.
function(tesselvane_program_file source name)
  configure_file(${source} ${TESSELVANE_BIN_DIR}/${name} COPYONLY)
  install(FILES ${source} DESTINATION ${TESSELVANE_INSTALL_DIR} RENAME ${name})
endfunction()
