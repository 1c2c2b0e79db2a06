# tovak_add_window_program(PROGRAM LIBRARY library SOURCES ... LIBS ... HELP page MAN page)
#
# A window program of the project, made the same way for each:
#   LIBRARY  a static library of SOURCES (the window and the program's set-up,
#            linked with LIBS, the window-program skeleton and Qt Widgets) that
#            the program and its window tests link; it is compiled with
#            TOVAK_APP_ID, the desktop's name for the program
#            (${TOVAK_APP_ID_PREFIX}.PROGRAM), and carries the HELP page as the
#            resource :/help/<page's name>;
#   PROGRAM  the executable, of main.cpp beside the calling CMakeLists.txt;
# and installs the program, its MAN page and its desktop files (menu entry,
# AppStream data, icons, help pages; see tovak_install_desktop_files).
function(tovak_add_window_program program)
    cmake_parse_arguments(P "" "LIBRARY;HELP;MAN" "SOURCES;LIBS" ${ARGN})
    set(app_id ${TOVAK_APP_ID_PREFIX}.${program})

    add_library(${P_LIBRARY} STATIC ${P_SOURCES})
    target_link_libraries(${P_LIBRARY} PUBLIC ${P_LIBS} project_version window_program Qt6::Widgets)
    target_compile_definitions(${P_LIBRARY} PRIVATE TOVAK_APP_ID="${app_id}")
    # The page is ":/help/<name>" also when it was generated in the build folder.
    get_filename_component(help_name ${P_HELP} NAME)
    set_source_files_properties(${P_HELP} PROPERTIES QT_RESOURCE_ALIAS help/${help_name})
    qt_add_resources(${P_LIBRARY} ${program}_help PREFIX "/" FILES ${P_HELP})

    qt_add_executable(${program} main.cpp)
    target_link_libraries(${program} PRIVATE ${P_LIBRARY})
    install(TARGETS ${program})
    tovak_install_manuals(${P_MAN})
    tovak_install_desktop_files(${program} APP_ID ${app_id} HELP ${P_HELP})
endfunction()
