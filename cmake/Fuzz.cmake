# tovak_add_fuzz_target(NAME SOURCES ... LIBS ... CORPUS dir)
#
# With TOVAK_FUZZ the target is a libFuzzer program and the test runs it for
# TOVAK_FUZZ_SECONDS over a scratch copy of its corpus. Otherwise the same source
# is linked with a replay driver and the test feeds it every file of the corpus
# and of the regressions folder beside it, so crashes found once stay covered.
set(TOVAK_FUZZ_REPLAY_MAIN ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
if(TOVAK_FUZZ)
    # Coverage feedback for every library the targets link.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(tovak_add_fuzz_target name)
    cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    set(regressions ${CMAKE_CURRENT_SOURCE_DIR}/regressions)
    if(TOVAK_FUZZ)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
        add_test(NAME fuzz_${name}
                 COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
                         sh -c "rm -rf '${work}' && mkdir -p '${work}' && cp -r '${F_CORPUS}'/. '${work}'/ && exec \"$0\" -max_total_time=${TOVAK_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 '${work}' '${F_CORPUS}'"
                         $<TARGET_FILE:${name}>)
    else()
        target_sources(${name} PRIVATE ${TOVAK_FUZZ_REPLAY_MAIN})
        add_test(NAME replay_${name} COMMAND ${name} ${F_CORPUS} ${regressions})
    endif()
endfunction()
