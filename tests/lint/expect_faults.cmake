# Runs a lint on a fixture with planted faults and passes only when the lint fails and reports
# every fixture line marked "planted", and no other line.
#
#   cmake -DLINT=<lint script> -DFIXTURE=<folder> [-DINPUT=<file>] [-DSOURCE_ROOT=<folder>]
#         -P expect_faults.cmake
#
# INPUT and SOURCE_ROOT are handed on to the lint as they are.

set(defines)
foreach(name INPUT SOURCE_ROOT)
    if(DEFINED ${name})
        list(APPEND defines -D${name}=${${name}})
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} ${defines} -P ${LINT} RESULT_VARIABLE result
                ERROR_VARIABLE report OUTPUT_VARIABLE output)
string(APPEND report "${output}")
if(result EQUAL 0)
    message(FATAL_ERROR "The lint passed a fixture with planted faults:\n${report}")
endif()

file(GLOB_RECURSE files ${FIXTURE}/*)
set(planted 0)
foreach(file ${files})
    file(STRINGS ${file} lines REGEX "planted")
    foreach(line ${lines})
        math(EXPR planted "${planted} + 1")
        string(FIND "${report}" "${file}: ${line} -- " at)
        if(at EQUAL -1)
            message(SEND_ERROR "Not reported: ${file}: ${line}")
        endif()
    endforeach()
endforeach()
string(REGEX MATCHALL "[^\n]+ -- [^\n]+" reported "${report}")
list(LENGTH reported count)
if(NOT count EQUAL planted)
    message(FATAL_ERROR "${count} line(s) reported, ${planted} planted:\n${report}")
endif()
message("${planted} planted fault(s) reported")
