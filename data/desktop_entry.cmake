# Run when installing, with entry_source, entry_output and program set: writes the desktop entry
# for the prefix installed to. Under /usr it starts the program by name, where the system's PATH
# finds it; under any other prefix, such as ~/.local, by its full path, which the PATH may not
# hold. That path is quoted as freedesktop.org's desktop entry format asks, so that a space or a
# quote in it neither splits nor breaks the command: in quotes, \ " ` and $ take a backslash;
# then, as in any value of the file, each backslash is doubled and a tab, a line break or a
# return is written \t, \n or \r; and a % is written %%.
file(READ "${entry_source}" entry)
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${program}")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    string(REPLACE "\t" "\\t" quoted "${quoted}")
    string(REPLACE "\n" "\\n" quoted "${quoted}")
    string(REPLACE "\r" "\\r" quoted "${quoted}")
    string(REPLACE "%" "%%" quoted "${quoted}")
    string(REPLACE "\nExec=facteurs\n" "\nExec=\"${quoted}\"\n" entry "${entry}")
endif()
file(WRITE "${entry_output}" "${entry}")
