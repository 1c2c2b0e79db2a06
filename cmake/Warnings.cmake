# Every tree builds with the usual warnings; they stop the build only when asked
# (CMAKE_COMPILE_WARNING_AS_ERROR, which the presets of CMakePresets.json set for
# the release, asan and fuzz builds), so a newer compiler's new warning cannot
# break a user's build.
add_compile_options(-Wall -Wextra)

# The former switch, kept for a release so that existing build folders and
# scripts keep stopping on warnings.
option(TOVAK_WERROR "Deprecated: use CMAKE_COMPILE_WARNING_AS_ERROR" OFF)
if(TOVAK_WERROR)
    message(DEPRECATION
        "TOVAK_WERROR is deprecated; configure with -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "
        "(a preset of CMakePresets.json sets it) instead.")
    set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()
