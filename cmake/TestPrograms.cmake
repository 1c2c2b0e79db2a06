# tovak_discover_tests(TARGET [COMPUTED] [ENVIRONMENT var=value])
#
# Lists the GoogleTest cases of the test program TARGET as ctest tests (when ctest
# runs them). COMPUTED labels them "computed": the program checks values computed
# through the C library's 80-bit functions, whose last bit differs between
# processors, and scripts/test.sh runs every test of the label again with those
# results moved one unit up and one down (ctest -L computed).
function(tovak_discover_tests target)
    cmake_parse_arguments(D "COMPUTED" "" "ENVIRONMENT" ${ARGN})
    set(properties)
    if(D_COMPUTED)
        list(APPEND properties LABELS computed)
    endif()
    if(D_ENVIRONMENT)
        list(APPEND properties ENVIRONMENT ${D_ENVIRONMENT})
    endif()
    if(properties)
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
    else()
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()
