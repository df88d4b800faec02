# The Windows download, written by `cmake --build build-windows --target package`: a zip to
# unpack and run, facteurs.exe with its licence, and an installer with a Start-menu entry and
# an uninstaller.
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME facteurs)
set(CPACK_PACKAGE_VENDOR "The facteurs developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Décomposition en facteurs premiers")
set(CPACK_PACKAGE_FILE_NAME facteurs-${PROJECT_VERSION}-win64)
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
include(CPack)
