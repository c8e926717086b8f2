# The schema's generated code lives in libOrvelImageProto.so only: neither the program nor a second
# user of the schema defines a default instance of its messages.
# Run as: cmake -DSCHEMA_LIBRARY=<so> -DUSERS=<file;file> -P check_one_schema_copy.cmake
cmake_policy(VERSION 3.25)

set(marks _OrvelIrImageData_default_instance_)
function(defined_symbols file out)
    execute_process(COMMAND nm --defined-only "${file}" OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "nm failed on ${file}")
    endif()
    set(${out} "${symbols}" PARENT_SCOPE)
endfunction()

defined_symbols("${SCHEMA_LIBRARY}" library_symbols)
foreach(mark IN LISTS marks)
    if(NOT library_symbols MATCHES "${mark}")
        message(FATAL_ERROR "${SCHEMA_LIBRARY} does not define ${mark}")
    endif()
endforeach()
foreach(user IN LISTS USERS)
    defined_symbols("${user}" user_symbols)
    foreach(mark IN LISTS marks)
        if(user_symbols MATCHES "${mark}")
            message(FATAL_ERROR "${user} holds a copy of the schema's generated code (${mark})")
        endif()
    endforeach()
endforeach()
message(STATUS "one copy of the schema's generated code")
