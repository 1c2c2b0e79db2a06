# What the installed programs bring besides their executables.
find_program(TOVAK_RSVG_CONVERT rsvg-convert)
find_program(TOVAK_GZIP gzip REQUIRED)
set(TOVAK_ICON_SIZES 16 22 24 32 48 64 128 256)

# tovak_install_manuals(PAGE ...)
#
# Installs manual pages written in man(7), given relative to the calling folder
# or as absolute paths (pages generated in the build folder), compressed as
# Debian wants them.
function(tovak_install_manuals)
    foreach(page ${ARGN})
        get_filename_component(name ${page} NAME)
        get_filename_component(section ${page} LAST_EXT)
        string(SUBSTRING ${section} 1 -1 section)
        get_filename_component(source ${page} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        set(gz ${CMAKE_CURRENT_BINARY_DIR}/man/${name}.gz)
        # -n keeps the file's name and time out of the archive: the same page
        # always compresses to the same bytes.
        add_custom_command(OUTPUT ${gz}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
            COMMAND ${TOVAK_GZIP} -9nc ${source} > ${gz}
            DEPENDS ${source})
        add_custom_target(manual_${name} ALL DEPENDS ${gz})
        install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
    endforeach()
endfunction()

# tovak_install_desktop_files(PROGRAM APP_ID id HELP page ...)
#
# Installs what a desktop needs of a window program, from the folder desktop/
# beside the calling CMakeLists.txt:
#   PROGRAM.desktop          the menu entry, installed as <id>.desktop
#   PROGRAM.metainfo.xml.in  AppStream data, with @APP_ID@ filled in
#   PROGRAM.svg              the icon, also rendered as PNGs of the usual sizes
#                            when rsvg-convert is there
# and the HELP pages in share/PROGRAM/help, where the installed program finds them.
function(tovak_install_desktop_files program)
    cmake_parse_arguments(P "" "APP_ID" "HELP" ${ARGN})
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
    set(built ${CMAKE_CURRENT_BINARY_DIR}/desktop)

    install(FILES ${source}/${program}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${P_APP_ID}.desktop)
    set(APP_ID ${P_APP_ID})
    configure_file(${source}/${program}.metainfo.xml.in ${built}/${P_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${built}/${P_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${source}/${program}.svg DESTINATION ${icons}/scalable/apps)
    set(pngs)
    if(TOVAK_RSVG_CONVERT)
        foreach(size ${TOVAK_ICON_SIZES})
            set(png ${built}/${size}/${program}.png)
            add_custom_command(OUTPUT ${png}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${built}/${size}
                COMMAND ${TOVAK_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${source}/${program}.svg
                DEPENDS ${source}/${program}.svg VERBATIM)
            list(APPEND pngs ${png})
            install(FILES ${png} DESTINATION ${icons}/${size}x${size}/apps)
        endforeach()
    else()
        message(STATUS "rsvg-convert not found: ${program} gets its scalable icon only")
    endif()
    add_custom_target(${program}_icons ALL DEPENDS ${pngs})

    install(FILES ${P_HELP} DESTINATION ${CMAKE_INSTALL_DATADIR}/${program}/help)
endfunction()

# tovak_install_bash_completion(FILE)
#
# Installs a bash completion script, named after its command, where
# bash-completion loads it on demand.
function(tovak_install_bash_completion file)
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endfunction()

# tovak_catalog_page(FORMAT TEMPLATE OUTPUT_VARIABLE)
#
# Generates TEMPLATE (html or man, relative to the calling folder) into the same
# place under the build folder with the catalog's lists filled in at its marker
# lines, and sets OUTPUT_VARIABLE to the generated file.
function(tovak_catalog_page format template output_variable)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/${template})
    get_filename_component(folder ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND generate_catalog_pages ${format} ${CMAKE_CURRENT_SOURCE_DIR}/${template} ${output}
        DEPENDS generate_catalog_pages ${template} VERBATIM)
    set(${output_variable} ${output} PARENT_SCOPE)
endfunction()
