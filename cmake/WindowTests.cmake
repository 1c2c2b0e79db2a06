# tovak_add_window_tests(NAME [COMPUTED] SOURCES ... LIBS ... [DEFINITIONS ...])
#
# A test program of a window: GoogleTest with Qt Test, its own main (one of
# SOURCES, usually calling test_support::RunWindowTests), run on Qt's offscreen
# platform. Its cases are listed when ctest runs; COMPUTED labels them as
# tovak_discover_tests does.
function(tovak_add_window_tests name)
    cmake_parse_arguments(W "COMPUTED" "" "SOURCES;LIBS;DEFINITIONS" ${ARGN})
    add_executable(${name} ${W_SOURCES})
    target_link_libraries(${name} PRIVATE ${W_LIBS} Qt6::Test test_support_windows GTest::gtest)
    if(W_DEFINITIONS)
        target_compile_definitions(${name} PRIVATE ${W_DEFINITIONS})
    endif()
    set(computed)
    if(W_COMPUTED)
        set(computed COMPUTED)
    endif()
    tovak_discover_tests(${name} ${computed} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
