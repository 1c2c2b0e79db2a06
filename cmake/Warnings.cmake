# Every tree builds with the usual warnings; they stop the build only when asked
# (scripts/test.sh asks), so a newer compiler's new warning cannot break a user's build.
option(TOVAK_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra)
if(TOVAK_WERROR)
    add_compile_options(-Werror)
endif()
