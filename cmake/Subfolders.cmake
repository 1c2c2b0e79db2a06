# tovak_add_subfolders()
#
# Adds every folder beside the calling CMakeLists.txt that has a CMakeLists.txt of
# its own: tests, fuzz targets and benchmarks each keep one folder per area.
function(tovak_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    foreach(child ${children})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
