# Compares the public interface of a shared library with its committed baseline through libabigail.
# abidw writes the interface: the exported functions and variables with every type they reach, those
# defined outside the public headers (HEADERS) and the system's left out. abidiff then compares it
# with BASELINE, and any difference fails, an addition too: an intended change writes the baseline
# again in the same commit (scripts/update-abi). With UPDATE=ON the script writes BASELINE instead.
# Run as: cmake -DLIBRARY=<so> -DBASELINE=<file> -DHEADERS=<dir>[|<dir>...] -DNAME=<name>
#               -DWORK=<folder> [-DUPDATE=ON] [-DSKIP=<reason>] -P CheckAbi.cmake

cmake_policy(VERSION 3.25)

if(SKIP)
    # ctest reports the test as skipped on this line (SKIP_REGULAR_EXPRESSION).
    message("ABI check skipped: ${SKIP}")
    return()
endif()
if(NOT LIBRARY OR NOT BASELINE OR NOT HEADERS OR NOT NAME OR NOT WORK)
    message(FATAL_ERROR "usage: cmake -DLIBRARY=<so> -DBASELINE=<file> -DHEADERS=<dirs> -DNAME=<name> "
                        "-DWORK=<folder> [-DUPDATE=ON] -P CheckAbi.cmake")
endif()

find_program(ABIDW abidw)
find_program(ABIDIFF abidiff)
if(NOT ABIDW OR NOT ABIDIFF)
    message(FATAL_ERROR "abidw and abidiff are missing: scripts/install-deps installs them (abigail-tools)")
endif()

# Nothing of the build folder's place, the line numbers or the libraries needed goes in, so a
# baseline changes only with the interface. Hashed type ids stay put when an unrelated type comes
# or goes.
set(options --no-corpus-path --no-comp-dir-path --no-show-locs --no-elf-needed --drop-undefined-syms
            --exported-interfaces-only --drop-private-types --type-id-style hash)
string(REPLACE "|" ";" HEADERS "${HEADERS}")
foreach(folder IN LISTS HEADERS)
    if(NOT IS_DIRECTORY "${folder}")
        message(FATAL_ERROR "no folder of public headers ${folder}")
    endif()
    list(APPEND options --headers-dir "${folder}")
endforeach()

file(MAKE_DIRECTORY "${WORK}")
set(current "${WORK}/${NAME}.abi")
execute_process(COMMAND "${ABIDW}" ${options} --out-file "${current}" "${LIBRARY}"
                RESULT_VARIABLE abidw_result ERROR_VARIABLE abidw_error)
if(NOT abidw_result EQUAL 0)
    message(FATAL_ERROR "abidw failed on ${LIBRARY}: ${abidw_error}")
endif()
# Without the interface's debug information abidw sees symbols alone (line tables name the
# functions but give them no parameters), and no record could differ.
file(STRINGS "${current}" declarations REGEX "<parameter type-id=")
if(NOT declarations)
    message(FATAL_ERROR "${LIBRARY} holds no debug information of its interface: its own units must be "
                        "compiled with -g (calorix_add_library does so)")
endif()

if(UPDATE)
    file(COPY_FILE "${current}" "${BASELINE}" ONLY_IF_DIFFERENT)
    message(STATUS "${BASELINE} holds the interface of ${LIBRARY}")
    return()
endif()

if(NOT EXISTS "${BASELINE}")
    message(FATAL_ERROR "${NAME} has no interface baseline ${BASELINE}: run scripts/update-abi ${NAME} "
                        "and commit the file")
endif()
# --harmless: what libabigail calls harmless (an enumerator added, a typedef renamed) is a
# difference all the same.
execute_process(COMMAND "${ABIDIFF}" --harmless "${BASELINE}" "${current}"
                RESULT_VARIABLE abidiff_result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT abidiff_result EQUAL 0)
    # abidiff's status: 1 the tool failed, 4 a change, 8 with it one that libabigail knows breaks
    # callers (a removed function); a record grown behind a pointer is only a "change" to it.
    message(FATAL_ERROR "the interface of ${LIBRARY} differs from ${BASELINE} (abidiff status "
                        "${abidiff_result}):\n${report}\n"
                        "Records, signatures and enumerators of a public header never change; a new function "
                        "is added instead, and its commit writes the baseline again: scripts/update-abi ${NAME}")
endif()
message(STATUS "the interface of ${LIBRARY} matches ${BASELINE}")
