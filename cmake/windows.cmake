# facteurs as a Windows program: what a Debian desktop provides and Windows lacks is built in,
# and the .exe carries its icon, its version and its manifest. Included from the top; the window's folder
# calls add_windows_resources() for its library and its program.

# A portable program: facteurs.exe at the top of its folder.
set(CMAKE_INSTALL_BINDIR .)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
# Debian's Python, the one with fontTools; the tests that read the program as Windows does
# (tests/windows) use it too.
find_program(DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
# The window's font and the toolkit's French texts, which a Debian desktop has installed.
find_file(FACTEURS_FONT DejaVuSansCondensed.ttf REQUIRED NO_CMAKE_FIND_ROOT_PATH
          PATHS /usr/share/fonts/truetype/dejavu)
find_file(FACTEURS_QTBASE_FR qtbase_fr.qm REQUIRED NO_CMAKE_FIND_ROOT_PATH
          PATHS /usr/share/qt6/translations)
# Who makes it, as the properties of the program, the installer and the uninstaller say, and the
# publisher of its entry in Apps.
set(FACTEURS_VENDOR "Les développeurs de facteurs")
set(FACTEURS_COPYRIGHT "© 2026 ${FACTEURS_VENDOR}, licence MIT")
# The program's icon, which the installer shows too.
set(FACTEURS_WINDOWS_ICON ${CMAKE_BINARY_DIR}/icons/facteurs.ico)

# What goes into the window's library, so that the program and the tests that link it have it:
# the icon at the sizes Windows shows, the font, the toolkit's French texts, and Qt's qt.conf,
# which points Qt's folders into these resources. And what goes into the program: its icon and
# version, and no console.
function(add_windows_resources library program)
    set(svg ${PROJECT_SOURCE_DIR}/data/icons/hicolor/scalable/apps/${FACTEURS_APPLICATION_ID}.svg)
    cmake_path(GET FACTEURS_WINDOWS_ICON PARENT_PATH icons)

    # Qt for Windows is built here without its SVG icon engine: the icon is built in drawn at
    # the sizes Windows asks for, at 100 % to 200 % scale and in Explorer's views, and the .ico is
    # made of the same.
    set(pngs)
    foreach(size 16 20 24 32 40 48 64 256)
        set(png ${icons}/${FACTEURS_APPLICATION_ID}-${size}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${icons}
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
            DEPENDS ${svg} VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    add_custom_command(OUTPUT ${FACTEURS_WINDOWS_ICON}
        COMMAND ${ICOTOOL} -c -o ${FACTEURS_WINDOWS_ICON} ${pngs}
        DEPENDS ${pngs} VERBATIM)
    qt_add_resources(${library} windows_icon PREFIX /icons BASE ${icons} FILES ${pngs})

    # Under the one family name that every font database of Qt knows it by: see the script.
    set(renamer ${PROJECT_SOURCE_DIR}/cmake/font_named_by_family.py)
    set(font ${CMAKE_CURRENT_BINARY_DIR}/fonts/DejaVuSansCondensed.ttf)
    add_custom_command(OUTPUT ${font}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
        COMMAND ${DEBIAN_PYTHON3} ${renamer} ${FACTEURS_FONT} ${font}
        DEPENDS ${FACTEURS_FONT} ${renamer} VERBATIM)
    qt_add_resources(${library} windows_font PREFIX /fonts BASE ${CMAKE_CURRENT_BINARY_DIR}/fonts
                     FILES ${font})
    cmake_path(GET FACTEURS_QTBASE_FR PARENT_PATH translations)
    qt_add_resources(${library} windows_translations PREFIX /translations BASE ${translations}
                     FILES ${FACTEURS_QTBASE_FR})
    qt_add_resources(${library} windows_qt_conf PREFIX /qt/etc BASE ${PROJECT_SOURCE_DIR}/cmake
                     FILES ${PROJECT_SOURCE_DIR}/cmake/qt.conf)

    # No console beside the window; the icon, the version and the manifest in the .exe; the
    # plugins it needs.
    set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)
    set(FACTEURS_WINDOWS_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/facteurs.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/facteurs.manifest.in ${FACTEURS_WINDOWS_MANIFEST}
                   @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/facteurs.rc.in facteurs.rc @ONLY)
    target_sources(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/facteurs.rc)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/facteurs.rc PROPERTIES
        OBJECT_DEPENDS "${FACTEURS_WINDOWS_ICON};${FACTEURS_WINDOWS_MANIFEST}")
    facteurs_import_plugins(${program} QWindowsIntegrationPlugin)
endfunction()

# Qt is static, so each program names the plugins it holds: Debian's Qt turns the automatic
# choice off (QT_SKIP_AUTO_PLUGIN_INCLUSION), and without its platform plugin a program cannot
# start, and says so in a modal box that waits for a click. Each program gets the platforms
# named, and Windows' styles: windowsvista on Windows 10, windows11 on 11, one plugin.
set(FACTEURS_WINDOWS_PLUGINS QWindowsIntegrationPlugin QModernWindowsStylePlugin) # tested
function(facteurs_import_plugins target)
    list(TRANSFORM ARGN PREPEND Qt6::)
    qt_import_plugins(${target} INCLUDE_BY_TYPE platforms ${ARGN}
                      INCLUDE_BY_TYPE styles Qt6::QModernWindowsStylePlugin)
endfunction()
