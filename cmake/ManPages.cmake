# Tessor2005(1), made from the windowed program's --help text after each build (tessor-cli(1) is made by
# src/cli from its commands' descriptions).
if(TARGET Tessor2005)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(TESSOR_GUI_MAN ${CMAKE_BINARY_DIR}/man/Tessor2005.1)
  add_custom_command(
    OUTPUT ${TESSOR_GUI_MAN}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/help_to_man.py $<TARGET_FILE:Tessor2005> Tessor2005
            "the Tessor lottery program: filters, builds, reduces and checks lines" ${PROJECT_VERSION}
            ${TESSOR_GUI_MAN}
    DEPENDS Tessor2005 ${CMAKE_SOURCE_DIR}/tools/help_to_man.py
    VERBATIM)
  add_custom_target(tessor-gui-man ALL DEPENDS ${TESSOR_GUI_MAN})
  include(GNUInstallDirs)
  install(FILES ${TESSOR_GUI_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
