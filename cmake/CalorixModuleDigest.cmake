# Digests of the modules the program loads when first needed (app/Common/Modules/PluginModuleDigest.h).
# Beside each module, <file>.sha256 holds one line as sha256sum writes it for the module and one for
# each library of ours it loads from the same folder. The program compares them before it hands the
# module to the loader: a module damaged inside, its headers intact, would fault in the loader.
# The build writes them beside the program; an install writes them again from the installed files,
# whose run paths the install rewrote.

set(CALORIX_MODULE_DIGEST_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

# calorix_write_module_digest(<module file>): writes <module file>.sha256.
function(calorix_write_module_digest module)
    get_filename_component(folder "${module}" DIRECTORY)
    get_filename_component(name "${module}" NAME)
    file(REAL_PATH "${folder}" real_folder)
    # Only names the folder holds are followed, so the system's libraries are not even read.
    file(GLOB present RELATIVE "${folder}" "${folder}/*.so*")
    set(alternatives "")
    foreach(candidate IN LISTS present)
        string(REPLACE "." "\\." candidate "${candidate}")
        string(REPLACE "+" "\\+" candidate "${candidate}")
        list(APPEND alternatives "${candidate}")
    endforeach()
    list(JOIN alternatives "|" alternatives)
    file(GET_RUNTIME_DEPENDENCIES LIBRARIES "${module}" RESOLVED_DEPENDENCIES_VAR found
         UNRESOLVED_DEPENDENCIES_VAR unresolved DIRECTORIES "${folder}"
         PRE_INCLUDE_REGEXES "^(${alternatives})$" PRE_EXCLUDE_REGEXES ".*")
    file(SHA256 "${module}" digest)
    set(lines "${digest}  ${name}\n")
    list(SORT found)
    foreach(library IN LISTS found)
        get_filename_component(library_folder "${library}" DIRECTORY)
        file(REAL_PATH "${library_folder}" library_folder)
        if(library_folder STREQUAL real_folder)
            get_filename_component(library_name "${library}" NAME)
            file(SHA256 "${library}" digest)
            string(APPEND lines "${digest}  ${library_name}\n")
        endif()
    endforeach()
    # Whole or not at all: a half-written digest would refuse a good module.
    file(WRITE "${module}.sha256.part" "${lines}")
    file(RENAME "${module}.sha256.part" "${module}.sha256")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT CALORIX_DIGEST_MODULE)
        message(FATAL_ERROR "usage: cmake -DCALORIX_DIGEST_MODULE=<module file> -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    calorix_write_module_digest("${CALORIX_DIGEST_MODULE}")
    return()
endif()

# calorix_record_module_digest(<target> <file name> <install folder>)
# The digest of the module target builds, which the program loads as <file name> from the library
# folder of the build and from <install folder> (below the prefix) when installed. Written again
# whenever the module or any shared library of the tree is linked, since it lists some of those.
function(calorix_record_module_digest target file_name install_folder)
    set(module "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${file_name}")
    set(libraries "")
    foreach(component IN LISTS CALORIX_COMPONENTS)
        get_property(targets DIRECTORY "${PROJECT_SOURCE_DIR}/${component}" PROPERTY BUILDSYSTEM_TARGETS)
        foreach(candidate IN LISTS targets)
            get_target_property(type ${candidate} TYPE)
            if(type STREQUAL "SHARED_LIBRARY")
                list(APPEND libraries ${candidate})
            endif()
        endforeach()
    endforeach()
    add_custom_command(OUTPUT "${module}.sha256"
        COMMAND "${CMAKE_COMMAND}" "-DCALORIX_DIGEST_MODULE=${module}" -P "${CALORIX_MODULE_DIGEST_SCRIPT}"
        DEPENDS ${target} ${libraries} "${CALORIX_MODULE_DIGEST_SCRIPT}"
        COMMENT "Recording the digest of ${file_name}" VERBATIM)
    add_custom_target(${target}_digest ALL DEPENDS "${module}.sha256")
    install(CODE "include(\"${CALORIX_MODULE_DIGEST_SCRIPT}\")
calorix_write_module_digest(\"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${install_folder}/${file_name}\")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${install_folder}/${file_name}.sha256\")")
endfunction()
