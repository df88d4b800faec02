# facteurs as a Windows program, from the folder of its window: what a Debian desktop provides
# and Windows lacks is built in, and the .exe carries its icon and its version.

# A portable program: facteurs.exe at the top of its folder.
set(CMAKE_INSTALL_BINDIR .)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(svg ${PROJECT_SOURCE_DIR}/data/icons/hicolor/scalable/apps/${FACTEURS_APPLICATION_ID}.svg)
set(icons ${CMAKE_CURRENT_BINARY_DIR}/icons)

# Qt for Windows is built here without its SVG icon engine: the icon is built in drawn at the
# sizes Windows shows, and the .ico is made of the same.
set(pngs)
foreach(size 16 24 32 48 64 128 256)
    set(png ${icons}/${FACTEURS_APPLICATION_ID}-${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icons}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
        DEPENDS ${svg} VERBATIM)
    list(APPEND pngs ${png})
endforeach()
set(FACTEURS_WINDOWS_ICON ${icons}/facteurs.ico)
set(FACTEURS_WINDOWS_ICON ${FACTEURS_WINDOWS_ICON} PARENT_SCOPE) # the installer's icon too
add_custom_command(OUTPUT ${FACTEURS_WINDOWS_ICON}
    COMMAND ${ICOTOOL} -c -o ${FACTEURS_WINDOWS_ICON} ${pngs}
    DEPENDS ${pngs} VERBATIM)
qt_add_resources(window windows_icon PREFIX /icons BASE ${icons} FILES ${pngs})

# The window's font and the toolkit's French texts, which a Debian desktop has installed.
find_file(FACTEURS_FONT DejaVuSansCondensed.ttf REQUIRED NO_CMAKE_FIND_ROOT_PATH
          PATHS /usr/share/fonts/truetype/dejavu)
find_file(FACTEURS_QTBASE_FR qtbase_fr.qm REQUIRED NO_CMAKE_FIND_ROOT_PATH
          PATHS /usr/share/qt6/translations)
# Debian's Python, the one with fontTools.
find_program(DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
# Under the one family name that both GDI and Qt know it by: see the script.
set(renamer ${PROJECT_SOURCE_DIR}/cmake/font_named_by_family.py)
set(font ${CMAKE_CURRENT_BINARY_DIR}/fonts/DejaVuSansCondensed.ttf)
add_custom_command(OUTPUT ${font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
    COMMAND ${DEBIAN_PYTHON3} ${renamer} ${FACTEURS_FONT} ${font}
    DEPENDS ${FACTEURS_FONT} ${renamer} VERBATIM)
qt_add_resources(window windows_font PREFIX /fonts BASE ${CMAKE_CURRENT_BINARY_DIR}/fonts
                 FILES ${font})
cmake_path(GET FACTEURS_QTBASE_FR PARENT_PATH translations)
qt_add_resources(window windows_translations PREFIX /translations BASE ${translations}
                 FILES ${FACTEURS_QTBASE_FR})

# No console beside the window; the icon and the version in the .exe.
set_target_properties(facteurs PROPERTIES WIN32_EXECUTABLE ON)
configure_file(${PROJECT_SOURCE_DIR}/cmake/facteurs.rc.in facteurs.rc @ONLY)
target_sources(facteurs PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/facteurs.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/facteurs.rc PROPERTIES
                            OBJECT_DEPENDS ${FACTEURS_WINDOWS_ICON})

# A test of the window under Wine, which passes no QT_ variable to a Windows program: the platform
# is given on the command line. Headless on the offscreen platform, linked in since Qt is static;
# with DESKTOP, a second time on Qt's Windows platform, on the desktop that Wine draws.
function(add_windows_window_test target)
    cmake_parse_arguments(PARSE_ARGV 1 test DESKTOP "" "")
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    add_test(NAME ${target} COMMAND ${target} -platform offscreen)
    if(test_DESKTOP)
        add_test(NAME ${target}_on_wine_desktop COMMAND ${target} -platform windows)
        # One desktop for all: one window test at a time has the keyboard.
        set_tests_properties(${target}_on_wine_desktop PROPERTIES RESOURCE_LOCK wine_desktop)
    endif()
endfunction()
