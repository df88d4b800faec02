# The Windows download, written by `cmake --build build-windows --target package`: a zip to
# unpack and run, facteurs.exe with its licence, and an installer with a Start-menu entry and
# an uninstaller.
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
# What facteurs.exe holds besides the program, each with its licence as Debian gives it: Qt and
# the libraries built into it (Qt is under the LGPL: the program's source and scripts/windows.sh
# let anyone link it again with a Qt of their own), the window's font, and MinGW-w64's run-time.
foreach(licence Qt:qt6-base-dev DejaVu:fonts-dejavu-extra
                MinGW-w64:mingw-w64-x86-64-dev GCC:gcc-mingw-w64-x86-64-posix-runtime)
    string(REPLACE ":" ";" licence ${licence})
    list(GET licence 0 name)
    list(GET licence 1 package)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION LICENSES RENAME ${name}.txt)
endforeach()
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME facteurs)
set(CPACK_PACKAGE_VENDOR "The facteurs developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Décomposition en facteurs premiers")
set(CPACK_PACKAGE_FILE_NAME facteurs-${PROJECT_VERSION}-win64)
# The portable download; the installer is beside it, named the same, with .exe.
set(FACTEURS_PACKAGE ${CMAKE_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
set(installer ${CMAKE_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.exe)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Facteurs)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The Start-menu entry: facteurs.exe, named as the window names the program.
set(CPACK_PACKAGE_EXECUTABLES facteurs Facteurs)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME facteurs.exe)
set(CPACK_NSIS_DISPLAY_NAME Facteurs)
set(CPACK_NSIS_PACKAGE_NAME Facteurs)
set(CPACK_NSIS_MUI_ICON ${FACTEURS_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${FACTEURS_WINDOWS_ICON})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer for a 64-bit program, into the 64-bit Program Files.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# Nothing left once uninstalled: CPack's uninstaller removes the program's own key, under the
# vendor's, but leaves the vendor's, empty. These lines run after that removal.
set(CPACK_NSIS_DELETE_ICONS_EXTRA
    "DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'")
include(CPack)

if(FACTEURS_TESTS)
    # Installed silently, then uninstalled silently under Wine: nothing of it may be left.
    add_test(NAME installer_leaves_nothing_behind
             COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/install_test.sh
                     ${installer})
    set_tests_properties(installer_leaves_nothing_behind PROPERTIES TIMEOUT 300)
endif()
