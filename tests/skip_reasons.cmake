# Run by CTest once the tests have run (see CTestCustom.cmake in the build folder). CTest shows
# nothing of what a skipped test printed, so the reasons the tests gave, on lines of their own
# "skipped: REASON", are repeated after its summary, each with its test's name. CTest shows the
# output of this command only with --verbose, so it goes straight to CTest's own output, which
# is this process's parent's.
# CTest writes its log under a temporary name, and gives it its name once it has ended.
set(log Testing/Temporary/LastTest.log.tmp)
if(NOT EXISTS ${log})
    return()
endif()
file(STRINGS ${log} lines ENCODING UTF-8)
set(reasons "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9]+/[0-9]+ Test: (.*)$")
        set(test "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^skipped: (.*)$")
        string(APPEND reasons "\n\t  ${test}: ${CMAKE_MATCH_1}")
    endif()
endforeach()
if(NOT reasons)
    return()
endif()
file(READ /proc/self/stat stat)
string(REGEX REPLACE "^[0-9]+ \\(.*\\) . ([0-9]+) .*" "\\1" ctest "${stat}")
if(EXISTS /proc/${ctest}/fd/1)
    file(APPEND /proc/${ctest}/fd/1 "\nWhy they were skipped:${reasons}\n")
else()
    message("Why they were skipped:${reasons}")
endif()
