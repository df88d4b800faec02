# The Debian package, written by `cmake --build build --target package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME facteurs)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Named as Debian names a package file, here where scripts can learn it (see build_facts.sh.in).
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_DEBIAN_FILE_NAME ${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${architecture}.deb)
set(FACTEURS_PACKAGE ${CMAKE_BINARY_DIR}/${CPACK_DEBIAN_FILE_NAME})
set(CPACK_PACKAGE_CONTACT "The facteurs developers <facteurs@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "decompose whole numbers into prime factors as you type")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Facteurs is a small desktop program, in French, that lists the prime\n"
    "factors of a whole number while it is being typed. Each change of the\n"
    "number puts one line, the text as typed and its factors, at the top of a\n"
    "log of results, newest first. Numbers from 0 to 2147483647 are accepted;\n"
    "a refused number is explained beside the input. Results and messages are\n"
    "announced to screen readers.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries that the linker sees come from dpkg-shlibdeps; these are loaded at run time:
# the X11 platform plugin, the SVG icon engine for the window's icon, the window's font, and
# the toolkit's French texts. The icon engine left libqt6svg6 for qt6-svg-plugins in Qt 6.7:
# an older libqt6svg6 holds it, a newer one does not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-svg-plugins | libqt6svg6 (<< 6.7.2-5~), \
fonts-dejavu-extra, qt6-translations-l10n")
# Native on a Wayland session, rather than through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
