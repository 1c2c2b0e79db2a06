# A Debian package of both programs, built by "cpack -G DEB" in a build folder
# (scripts/package.sh). Its dependencies are worked out from the executables by
# dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME tovak)
set(CPACK_PACKAGE_VENDOR "the tovak and Pemrix developers")
set(CPACK_PACKAGE_CONTACT "tovak developers <tovak@example.org>"
    CACHE STRING "Name and address of the package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "formula calculator and regular expression tester, with command lines")
set(CPACK_PACKAGE_DESCRIPTION
    "tovak evaluates an expression on every keystroke and shows its result at once
in every representation switched on: float, engineering suffixes, sizes,
integers, hexadecimal, octal and binary, characters, time spans, degrees and
fractions. Pemrix tries regular expressions, printf formats and scanf formats
on a text of one's own and shows the result as one types. tovak-cli and
pemrix-cli print the same results on a terminal.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME ${CPACK_PACKAGE_NAME})
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# tovak's output pane is laid out for Liberation Mono; Pemrix shows control
# characters with FreeSans's Control Pictures.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-freefont-ttf")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# Every Debian package carries its copyright and changelog.
set(doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_PACKAGE_NAME})
string(TIMESTAMP TOVAK_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(packaging/debian/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
    COMMAND ${TOVAK_GZIP} -9nc ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
            > ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian)
add_custom_target(debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES packaging/debian/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${doc})

include(CPack)
