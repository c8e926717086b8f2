# The edition resource follows CALORIX_EDITION: the generating code writes the exact bytes the
# program's reader expects for any edition number, refuses what is not a number, and the resource
# of this build is what it writes for the configured edition.
# Run as: cmake -DGENERATOR=<cmake/CalorixEdition.cmake> -DBUILT=<the build's resource>
#               -DCONFIGURED=<CALORIX_EDITION> -DWORK=<scratch folder> -P check_edition_resource.cmake
cmake_policy(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Writes the resource of edition through the generator in script mode, as a configure run with
# -DCALORIX_EDITION=<edition> would; gives the exit code and the file's bytes in hexadecimal.
function(generate edition out_result out_hex)
    set(file "${WORK}/edition_${edition}.ini")
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DCALORIX_EDITION=${edition}" "-DOUTPUT=${file}" -P "${GENERATOR}"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    set(hex "")
    if(EXISTS "${file}")
        file(READ "${file}" hex HEX)
    endif()
    set(${out_result} "${result}" PARENT_SCOPE)
    set(${out_hex} "${hex}" PARENT_SCOPE)
endfunction()

# Byte-order mark, "[versiontype]" CR LF, "versiontype=" and the number, CR LF.
set(head "efbbbf5b76657273696f6e747970655d0d0a76657273696f6e747970653d")
foreach(case IN ITEMS "3:33" "15:3135" "0:30" "-1:2d31")
    string(REPLACE ":" ";" case "${case}")
    list(GET case 0 edition)
    list(GET case 1 digits)
    generate("${edition}" result hex)
    if(NOT result EQUAL 0 OR NOT hex STREQUAL "${head}${digits}0d0a")
        message(FATAL_ERROR "edition ${edition}: exit ${result}, bytes ${hex}")
    endif()
endforeach()

foreach(edition IN ITEMS "abc" "3a" "")
    generate("${edition}" result hex)
    if(result EQUAL 0 OR NOT hex STREQUAL "")
        message(FATAL_ERROR "edition '${edition}' was taken: exit ${result}, bytes ${hex}")
    endif()
endforeach()

generate("${CONFIGURED}" result expected)
file(READ "${BUILT}" built HEX)
if(NOT built STREQUAL expected)
    message(FATAL_ERROR "${BUILT} is not the resource of the configured edition ${CONFIGURED}: ${built}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "the edition resource follows CALORIX_EDITION (${CONFIGURED})")
