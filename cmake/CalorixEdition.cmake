# The edition resource: the file the program reads its edition number from at start
# (":/version/versioncontrol.ini"). UTF-8 with a byte-order mark, CR LF line ends, one group and one
# key, as the program's reader and the files it shares with other builds expect:
#   [versiontype]
#   versiontype=<edition>
#
# In a configure run: include(CalorixEdition) and call calorix_write_edition_resource.
# In script mode it writes one file, so the generating code can be checked without a build:
#   cmake -DCALORIX_EDITION=3 -DOUTPUT=<file> -P cmake/CalorixEdition.cmake

# Fails the configure run (or the script) unless edition is a whole number.
function(calorix_check_edition edition)
    if(NOT edition MATCHES "^-?[0-9]+$")
        message(FATAL_ERROR "CALORIX_EDITION must be a whole number (the edition table is in README.md), not '${edition}'")
    endif()
endfunction()

# Writes the edition resource for edition into output; an unchanged file is left untouched, so a
# new configure run rebuilds nothing.
function(calorix_write_edition_resource edition output)
    calorix_check_edition("${edition}")
    string(ASCII 239 187 191 byte_order_mark)
    set(staged "${output}.new")
    file(WRITE "${staged}" "${byte_order_mark}[versiontype]\r\nversiontype=${edition}\r\n")
    file(COPY_FILE "${staged}" "${output}" ONLY_IF_DIFFERENT)
    file(REMOVE "${staged}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT DEFINED CALORIX_EDITION OR NOT DEFINED OUTPUT)
        message(FATAL_ERROR "usage: cmake -DCALORIX_EDITION=<number> -DOUTPUT=<file> -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    calorix_write_edition_resource("${CALORIX_EDITION}" "${OUTPUT}")
endif()
