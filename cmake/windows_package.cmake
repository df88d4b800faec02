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
set(CPACK_PACKAGE_VENDOR "${FACTEURS_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Décomposition en facteurs premiers")
set(CPACK_PACKAGE_FILE_NAME facteurs-${PROJECT_VERSION}-win64)
# The zip holds the program at its top: Windows' "Extract all" makes the folder, named after
# the zip, itself.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The portable download; the installer is beside it, named the same, with .exe.
set(FACTEURS_PACKAGE ${CMAKE_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
set(FACTEURS_INSTALLER ${CMAKE_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.exe)
set(CPACK_STRIP_FILES ON)

# The installer, from the project's own script, cmake/NSIS.template.in: in French, for the
# current user unless all users are chosen. Its folder and its uninstall entry are named as the
# window names the program, and keep their name from one version to the next.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Facteurs)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Facteurs)
set(CPACK_NSIS_DISPLAY_NAME Facteurs)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_MUI_ICON ${FACTEURS_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${FACTEURS_WINDOWS_ICON})
set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
set(CPACK_FACTEURS_PROGRAM facteurs.exe)
set(CPACK_FACTEURS_COPYRIGHT "${FACTEURS_COPYRIGHT}")
set(CPACK_FACTEURS_PYTHON ${DEBIAN_PYTHON3})
set(CPACK_FACTEURS_UNINSTALLER_PROPERTIES ${PROJECT_SOURCE_DIR}/cmake/uninstaller_properties.py)
include(CPack)

if(FACTEURS_TESTS)
    # What the program and its installer tell Windows of themselves: no administrator asked for,
    # their properties, in French, with one company and one copyright.
    add_test(NAME program_says_what_it_is
             COMMAND ${DEBIAN_PYTHON3} ${PROJECT_SOURCE_DIR}/tests/windows/properties_test.py
                     $<TARGET_FILE:facteurs> "Facteurs : décomposition en facteurs premiers"
                     ${PROJECT_VERSION} "${FACTEURS_VENDOR}")
    add_test(NAME installer_asks_no_administrator_and_says_what_it_is
             COMMAND ${DEBIAN_PYTHON3} ${PROJECT_SOURCE_DIR}/tests/windows/properties_test.py
                     ${FACTEURS_INSTALLER} "Installation de Facteurs" ${PROJECT_VERSION}
                     "${FACTEURS_VENDOR}")
    set_tests_properties(program_says_what_it_is
                         installer_asks_no_administrator_and_says_what_it_is PROPERTIES TIMEOUT 60)
    # Installed and uninstalled as Windows users do, each sequence compared with the prefix as it
    # was (tests/windows/install_test.sh): for the current user and for all users; with
    # Facteurs open; cancelled on the uninstaller's first page; installed again right after.
    foreach(sequence both-modes:installer_leaves_nothing_behind
                     open:uninstall_with_facteurs_open_removes_all_or_nothing
                     cancel:uninstall_cancelled_changes_nothing
                     reinstall:install_right_after_an_uninstall_is_complete)
        string(REPLACE ":" ";" sequence ${sequence})
        list(GET sequence 1 name)
        list(GET sequence 0 sequence)
        add_test(NAME ${name}
                 COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/install_test.sh ${sequence}
                         ${CMAKE_BINARY_DIR}/build_facts.sh ${PROJECT_HOMEPAGE_URL}
                         "${FACTEURS_VENDOR}")
        # It compares the whole prefix: no other test may install or run meanwhile.
        set_tests_properties(${name} PROPERTIES TIMEOUT 600 RUN_SERIAL ON
                             ENVIRONMENT DEBIAN_PYTHON3=${DEBIAN_PYTHON3})
    endforeach()
endif()
