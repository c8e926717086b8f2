# Helpers through which every target of the tree is made, so that no directory can forget a setting.

include(GenerateExportHeader)

set(CALORIX_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(CALORIX_FUZZ_DIR "${CMAKE_CURRENT_LIST_DIR}/../fuzz")
set(CALORIX_BENCH_DIR "${CMAKE_CURRENT_LIST_DIR}/../bench")

# uic through cmake/uic-parented.sh.in: stacked-widget pages and scroll-area contents are made under
# their final parent, so the style sheet styles them once. A changed wrapper or rewrite configures
# again, and the wrapper carries the hash of the rewrite, so it changes with either: CMake's autogen
# runs uic again for every form once the uic it runs is newer than the form's header, and every unit
# of a target with forms depends on the wrapper (_calorix_finish_targets), since ninja looks at the
# headers autogen rewrites only in the next build.
function(_calorix_write_parenting_uic)
    set(template "${CALORIX_CMAKE_DIR}/uic-parented.sh.in")
    set(CALORIX_UIC_PARENTS_AWK "${CALORIX_CMAKE_DIR}/uic-parents.awk")
    set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 "${template}" "${CALORIX_UIC_PARENTS_AWK}")
    get_target_property(CALORIX_REAL_UIC Qt5::uic IMPORTED_LOCATION)
    file(SHA256 "${CALORIX_UIC_PARENTS_AWK}" CALORIX_UIC_PARENTS_HASH)
    set(CALORIX_UIC_WARNINGS_FAIL 0)
    if(CALORIX_WARNINGS_AS_ERRORS)
        set(CALORIX_UIC_WARNINGS_FAIL 1)
    endif()
    configure_file("${template}" "${CALORIX_PARENTING_UIC}" @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                    WORLD_EXECUTE)
endfunction()
set(CALORIX_PARENTING_UIC "${CMAKE_BINARY_DIR}/cmake/uic-parented")
_calorix_write_parenting_uic()

# Runs once every target of the tree is made. Writes unity batches of our own: CMake's include each
# source by its absolute path, so no two clones of the tree share a compiled batch in ccache; ours
# include it by its path in the tree (found through -iquote <tree>), the same in every clone and
# build folder. The batches group as CMake's do: sources in their target's order, per language,
# UNITY_BUILD_BATCH_SIZE to a batch, leaving out sources of the build folder and those with their
# own flags or SKIP_UNITY_BUILD_INCLUSION. Then makes every unit of a target with forms depend on the
# uic wrapper.
function(_calorix_finish_targets)
    set(folders "${CMAKE_SOURCE_DIR}")
    set(targets)
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
        get_property(folder_targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND folders ${subfolders})
        list(APPEND targets ${folder_targets})
    endwhile()

    # A source that a target without unity build also compiles stays a unit of its own everywhere:
    # its folder-wide HEADER_FILE_ONLY would take it from that target too.
    set(unity_targets)
    set(kept_apart)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(unity ${target} UNITY_BUILD)
        get_target_property(folder ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        set(absolute)
        foreach(source IN LISTS sources)
            if(NOT source MATCHES "\\$<")
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}" NORMALIZE)
            endif()
            list(APPEND absolute "${source}")
        endforeach()
        set(sources_${target} "${absolute}")
        if(unity)
            list(APPEND unity_targets ${target})
        else()
            list(APPEND kept_apart ${absolute})
        endif()
    endforeach()

    if(NOT CALORIX_UNITY)
        set(unity_targets)
    endif()
    # Every target's batches are chosen before any source is marked as included by one.
    foreach(target IN LISTS unity_targets)
        get_target_property(batch_size ${target} UNITY_BUILD_BATCH_SIZE)
        if(NOT batch_size GREATER 0)
            set(batch_size 1000000)
        endif()
        get_target_property(folder ${target} BINARY_DIR)
        set(batch_folder "${folder}/unity/${target}")
        set(batches_${target})
        set(batched_${target})
        foreach(language c cxx)
            set(batchable)
            foreach(source IN LISTS sources_${target})
                if(language STREQUAL "cxx" AND NOT source MATCHES "\\.(cpp|cc|cxx)$")
                    continue()
                elseif(language STREQUAL "c" AND NOT source MATCHES "\\.c$")
                    continue()
                elseif(source IN_LIST kept_apart OR NOT EXISTS "${source}")
                    continue()
                endif()
                cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" NORMALIZE generated)
                cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${source}" NORMALIZE in_tree)
                if(generated OR NOT in_tree)
                    continue()
                endif()
                set(apart OFF)
                foreach(property GENERATED HEADER_FILE_ONLY SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS
                                 COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
                    get_source_file_property(value "${source}" TARGET_DIRECTORY ${target} ${property})
                    if(value AND NOT value STREQUAL "NOTFOUND")
                        set(apart ON)
                    endif()
                endforeach()
                if(NOT apart)
                    list(APPEND batchable "${source}")
                endif()
            endforeach()
            list(APPEND batched_${target} ${batchable})
            set(index 0)
            while(batchable)
                list(LENGTH batchable count)
                if(count GREATER batch_size)
                    list(SUBLIST batchable 0 ${batch_size} batch)
                    list(SUBLIST batchable ${batch_size} -1 batchable)
                else()
                    set(batch "${batchable}")
                    set(batchable)
                endif()
                set(text "/* written by cmake/CalorixTargets.cmake */\n")
                foreach(source IN LISTS batch)
                    file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${source}")
                    string(APPEND text "\n#include \"${relative}\"\n")
                endforeach()
                set(batch_file "${batch_folder}/unity_${index}_${language}.${language}")
                # Left untouched when its text is the same, so configuring again rebuilds nothing.
                file(CONFIGURE OUTPUT "${batch_file}" CONTENT "${text}")
                list(APPEND batches_${target} "${batch_file}")
                math(EXPR index "${index} + 1")
            endwhile()
        endforeach()
    endforeach()

    foreach(target IN LISTS unity_targets)
        set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
        if(batched_${target})
            set_source_files_properties(${batched_${target}} TARGET_DIRECTORY ${target}
                                        PROPERTIES HEADER_FILE_ONLY ON)
            # The batches go first, the last one first, where CMake puts its own: the order of the
            # objects is that of their static initialisers, and so of the tests a program registers.
            list(REVERSE batches_${target})
            set_property(TARGET ${target} PROPERTY SOURCES ${batches_${target}} ${sources_${target}})
            target_compile_options(${target} PRIVATE -iquote "${CMAKE_SOURCE_DIR}")
        endif()
    endforeach()

    foreach(target IN LISTS targets)
        get_target_property(forms ${target} AUTOUIC)
        if(NOT forms)
            continue()
        endif()
        set(units ${batches_${target}})
        foreach(source IN LISTS sources_${target})
            if(source MATCHES "\\.(cpp|cc|cxx|c)$" AND NOT source IN_LIST batched_${target})
                list(APPEND units "${source}")
            endif()
        endforeach()
        if(units)
            set_property(SOURCE ${units} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS
                         "${CALORIX_PARENTING_UIC}")
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _calorix_finish_targets)

# Turns on moc/uic/rcc for a target that uses Qt's meta-object features.
function(_calorix_enable_qt target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON
                                               AUTOUIC_EXECUTABLE "${CALORIX_PARENTING_UIC}")
endfunction()

# calorix_add_library(<target> OUTPUT_NAME <deliverable name>
#     SOURCES ... [PUBLIC_HEADERS ...] [EXPORTS <interface list file>]
#     [LIBRARIES ...] [PUBLIC_LIBRARIES ...] [EXPORT_MACRO_BASE <base>] [QT] [TEST_ONLY]
#     [ABI_HEADERS <folder>...])
# A shared library with hidden visibility. Its public headers live in include/ of the calling
# directory; the generated <target>_export.h defines <BASE>_EXPORT. With EXPORTS, a CTest test pins
# the dynamic symbol table to the list. Installed to lib/calorix beside the program's modules
# (finding the libraries it needs there), unless TEST_ONLY; then its interface is also checked
# against the baseline <deliverable name>.abi of the calling directory (calorix_check_abi), the
# public headers being include/ and ABI_HEADERS (other folders whose records the interface uses).
function(calorix_add_library target)
    cmake_parse_arguments(ARG "QT;TEST_ONLY" "OUTPUT_NAME;EXPORTS;EXPORT_MACRO_BASE"
                          "SOURCES;PUBLIC_HEADERS;LIBRARIES;PUBLIC_LIBRARIES;ABI_HEADERS" ${ARGN})
    add_library(${target} SHARED ${ARG_SOURCES} ${ARG_PUBLIC_HEADERS})
    # The library's own units carry full debug information in every build type: the interface check
    # reads records and signatures from it, and line tables (RelWithDebInfo's -g1) hold no types.
    # Debug information never changes the code the compiler makes.
    target_compile_options(${target} PRIVATE -g)
    if(ARG_OUTPUT_NAME)
        set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
    endif()
    if(NOT ARG_EXPORT_MACRO_BASE)
        string(TOUPPER ${target} ARG_EXPORT_MACRO_BASE)
    endif()
    set(export_dir "${CMAKE_CURRENT_BINARY_DIR}/export")
    generate_export_header(${target} BASE_NAME ${ARG_EXPORT_MACRO_BASE}
                           EXPORT_FILE_NAME "${export_dir}/${target}_export.h")
    target_include_directories(${target}
        PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/include" "${export_dir}"
        PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/src" "${CALORIX_GENERATED_INCLUDE_DIR}")
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} PUBLIC ${ARG_PUBLIC_LIBRARIES})
    set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                               INSTALL_RPATH "$ORIGIN")
    if(NOT ARG_TEST_ONLY)
        install(TARGETS ${target} LIBRARY DESTINATION lib/calorix NAMELINK_SKIP)
    endif()
    # Code from the internal static libraries stays inside: the standard library's template classes
    # they instantiate (shared_ptr's type information, for one) would otherwise leak as weak exports.
    target_link_options(${target} PRIVATE "LINKER:--exclude-libs,ALL")
    if(ARG_QT)
        _calorix_enable_qt(${target})
    endif()
    if(ARG_EXPORTS)
        _calorix_version_script(${target} "${ARG_EXPORTS}")
        calorix_check_exports(${target} "${ARG_EXPORTS}")
    endif()
    if(NOT ARG_TEST_ONLY)
        set(headers ${ARG_ABI_HEADERS})
        if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/include")
            list(PREPEND headers "${CMAKE_CURRENT_SOURCE_DIR}/include")
        endif()
        calorix_check_abi(${target} HEADERS ${headers})
    endif()
endfunction()

# calorix_check_abi(<target> HEADERS <folder>... [BASELINE <file>] [TEST_NAME <name>] [NO_UPDATE])
# A CTest test (<target>_abi) that fails when the public interface of the shared library <target>
# differs in any way from BASELINE (default: <deliverable name>.abi in the calling directory), as
# libabigail sees it from the library's debug information: a record's size or layout, a function
# removed or changed, an enumerator, also a function added. Types count when defined in the HEADERS
# folders or the system's headers. Unless NO_UPDATE, the target abi_baseline_<deliverable name>
# (and abi_baselines, all of them) writes the baseline from the built library: scripts/update-abi.
function(calorix_check_abi target)
    cmake_parse_arguments(ARG "NO_UPDATE" "BASELINE;TEST_NAME" "HEADERS" ${ARGN})
    get_target_property(name ${target} OUTPUT_NAME)
    if(NOT name)
        set(name ${target})
    endif()
    if(NOT ARG_BASELINE)
        set(ARG_BASELINE "${CMAKE_CURRENT_SOURCE_DIR}/${name}.abi")
    endif()
    if(NOT ARG_TEST_NAME)
        set(ARG_TEST_NAME ${target}_abi)
    endif()
    if(NOT ARG_HEADERS)
        message(FATAL_ERROR "calorix_check_abi(${target}): HEADERS names the folders of its public headers")
    endif()
    list(JOIN ARG_HEADERS "|" headers)
    set(arguments -DLIBRARY=$<TARGET_FILE:${target}> -DBASELINE=${ARG_BASELINE} -DHEADERS=${headers}
                  -DNAME=${name} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/abi/${target})
    set(skip)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # Another compiler's debug information spells some types otherwise than the baselines do.
        set(skip "-DSKIP=the baselines are written from g++'s debug information, this build uses ${CMAKE_CXX_COMPILER_ID}")
    endif()
    add_test(NAME ${ARG_TEST_NAME} COMMAND ${CMAKE_COMMAND} ${arguments} ${skip} -P "${CALORIX_CMAKE_DIR}/CheckAbi.cmake")
    set_tests_properties(${ARG_TEST_NAME} PROPERTIES LABELS unit TIMEOUT 120
                                                     SKIP_REGULAR_EXPRESSION "ABI check skipped: ")
    _calorix_costs_at_folder_end()
    if(ARG_NO_UPDATE OR skip)
        return()
    endif()
    add_custom_target(abi_baseline_${name}
        COMMAND ${CMAKE_COMMAND} ${arguments} -DUPDATE=ON -P "${CALORIX_CMAKE_DIR}/CheckAbi.cmake"
        DEPENDS ${target}
        COMMENT "Writing the interface baseline of ${name}"
        VERBATIM)
    if(NOT TARGET abi_baselines)
        add_custom_target(abi_baselines)
    endif()
    add_dependencies(abi_baselines abi_baseline_${name})
endfunction()

# Makes the interface list the linker's version script too: only listed symbols are global, so
# template instances the library's own code makes (weak standard-library symbols) stay local.
function(_calorix_version_script target list_file)
    get_filename_component(list_file "${list_file}" ABSOLUTE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list_file}")
    file(STRINGS "${list_file}" lines)
    set(c_entries "")
    set(cxx_entries "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*$" "" line "${line}")
        string(STRIP "${line}" line)
        if(line STREQUAL "")
            continue()
        endif()
        if(line MATCHES "^[A-Za-z_][A-Za-z0-9_]*\\*?$")
            # A C name, or a prefix pattern of one: plain glob in both namespaces.
            string(APPEND c_entries "    ${line};\n")
            if(line MATCHES "\\*$")
                string(APPEND cxx_entries "        ${line};\n")
            endif()
        elseif(line MATCHES "^(.*)\\*$")
            # The linker globs only unquoted patterns (a quoted one is a literal name), and an
            # unquoted one may hold letters, digits, '_', '$', '.' and '::' only; a space ("typeinfo
            # for ...") becomes '?', which matches it.
            if(NOT line MATCHES "^([A-Za-z0-9_$. ]|::)+\\*$")
                message(FATAL_ERROR "${list_file}: the prefix '${line}' needs quoting, which would make it a literal")
            endif()
            string(REPLACE " " "?" pattern "${line}")
            string(APPEND cxx_entries "        ${pattern};\n")
        else()
            string(REPLACE "\"" "\\\"" name "${line}")
            string(APPEND cxx_entries "        \"${name}\";\n")
        endif()
    endforeach()
    set(script "{\n  global:\n${c_entries}")
    if(NOT cxx_entries STREQUAL "")
        string(APPEND script "    extern \"C++\" {\n${cxx_entries}    };\n")
    endif()
    string(APPEND script "  local: *;\n};\n")
    set(script_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.map")
    file(CONFIGURE OUTPUT "${script_file}" CONTENT "${script}" @ONLY)
    target_link_options(${target} PRIVATE "LINKER:--version-script=${script_file}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${script_file}")
endfunction()

# calorix_add_internal_library(<target> SOURCES ... [LIBRARIES ...] [PUBLIC_LIBRARIES ...]
#     [INCLUDE_DIRS ...] [QT] [OBJECT])
# A static, position-independent library linked into shared libraries or the program. Its
# include/ folder (if any) and INCLUDE_DIRS are public. OBJECT makes it a set of object files that
# go into each target linking it directly: what a shared library exports must come that way, since
# the members of a static archive stay hidden in it (--exclude-libs); so it gets the full debug
# information of a library's own units (calorix_add_library).
function(calorix_add_internal_library target)
    cmake_parse_arguments(ARG "QT;OBJECT" "" "SOURCES;LIBRARIES;PUBLIC_LIBRARIES;INCLUDE_DIRS" ${ARGN})
    if(ARG_OBJECT)
        add_library(${target} OBJECT ${ARG_SOURCES})
        target_compile_options(${target} PRIVATE -g)
    else()
        add_library(${target} STATIC ${ARG_SOURCES})
    endif()
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/include")
        target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/include")
    endif()
    target_include_directories(${target} PUBLIC ${ARG_INCLUDE_DIRS}
                               PRIVATE "${CALORIX_GENERATED_INCLUDE_DIR}")
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} PUBLIC ${ARG_PUBLIC_LIBRARIES})
    if(ARG_QT)
        _calorix_enable_qt(${target})
    endif()
endfunction()

# calorix_add_executable(<target> SOURCES ... [LIBRARIES ...] [QT])
function(calorix_add_executable target)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_include_directories(${target} PRIVATE "${CALORIX_GENERATED_INCLUDE_DIR}")
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
    if(ARG_QT)
        _calorix_enable_qt(${target})
    endif()
endfunction()

# calorix_share_precompiled_header(<name> HEADER <header> LIBRARIES <library>...
#     [DEFINITIONS <definition>...] [TARGETS <target>...])
# The C++ units of TARGETS (without it: of every static or object library and program the calling
# folder has made by its end) read HEADER precompiled, compiled once for all of them by <name>, an
# object library linking LIBRARIES: a unit that parses the Qt and test headers anew spends a second
# or two on it, and the build is mostly such units (they take a tenth to a fifth less time; moc's
# and rcc's sources, which parse little, compile without it). GCC takes a precompiled header only
# into a compile with the same optimisation, position independence and macros, and otherwise warns
# (invalid-pch, naming the macro; an error where warnings fail the build). DEFINITIONS go to <name>
# and to every target, so that all of them define the same; a target with flags of its own sets
# CALORIX_NO_SHARED_PCH, and shared libraries compile without it. scripts/check-includes compiles
# every file without the header, so a file still includes what it uses.
function(calorix_share_precompiled_header name)
    cmake_parse_arguments(ARG "" "HEADER" "LIBRARIES;DEFINITIONS;TARGETS" ${ARGN})
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// written by cmake/CalorixTargets.cmake\n")
    add_library(${name} OBJECT "${source}")
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
    # Included by its path in the tree, not its absolute path, so that the precompiled header of one
    # clone is that of every other and ccache shares it and every unit reading it.
    file(RELATIVE_PATH header "${CMAKE_SOURCE_DIR}" "${ARG_HEADER}")
    target_precompile_headers(${name} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:\"${header}\">")
    target_compile_options(${name} PRIVATE -iquote "${CMAKE_SOURCE_DIR}")
    set_target_properties(${name} PROPERTIES CALORIX_NO_SHARED_PCH ON)
    if(ARG_TARGETS)
        _calorix_use_shared_pch(${name} "${ARG_DEFINITIONS}" ${ARG_TARGETS})
    else()
        # A deferred call reads its arguments when it runs: the folder keeps them.
        set_property(DIRECTORY PROPERTY CALORIX_SHARED_PCH ${name} ${ARG_DEFINITIONS})
        cmake_language(DEFER CALL _calorix_share_pch_in_folder)
    endif()
endfunction()
function(_calorix_share_pch_in_folder)
    get_property(definitions DIRECTORY PROPERTY CALORIX_SHARED_PCH)
    list(POP_FRONT definitions name)
    get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
    set(users)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(apart ${target} CALORIX_NO_SHARED_PCH)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" AND NOT apart)
            list(APPEND users ${target})
        endif()
    endforeach()
    _calorix_use_shared_pch(${name} "${definitions}" ${users})
endfunction()
function(_calorix_use_shared_pch name definitions)
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM ${name})
        # moc's collection of a target's headers is mostly empty, and loading the header costs about
        # a second and a half.
        get_target_property(folder ${target} BINARY_DIR)
        set_source_files_properties("${folder}/${target}_autogen/mocs_compilation.cpp" TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        # Where the header's text is found when GCC cannot take the precompiled one.
        target_compile_options(${target} PRIVATE -iquote "${CMAKE_SOURCE_DIR}")
        target_compile_definitions(${target} PRIVATE ${definitions})
    endforeach()
endfunction()

# ctest starts the costliest tests first: by its own times of earlier runs in the build folder, and in
# a folder without them (a fresh clone, as CI's) by each test's COST. cmake/test-costs.txt holds those
# costs, a test's seconds in a whole run (scripts/ci-times --costs writes them from a build folder's
# run); a shard of a program without a line of its own costs its share of the program's.
set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CALORIX_CMAKE_DIR}/test-costs.txt")
file(STRINGS "${CALORIX_CMAKE_DIR}/test-costs.txt" calorix_test_cost_lines REGEX "^[A-Za-z0-9_.-]+ [0-9]+$")
foreach(line IN LISTS calorix_test_cost_lines)
    string(REPLACE " " ";" line "${line}")
    list(GET line 0 test)
    list(GET line 1 seconds)
    set_property(GLOBAL PROPERTY CALORIX_TEST_COST_${test} ${seconds})
endforeach()
unset(calorix_test_cost_lines)

# The COST of each test of the current folder that the list names, set at the folder's end, whatever
# made the test; every helper that registers a test asks for it.
function(_calorix_costs_at_folder_end)
    get_property(asked DIRECTORY PROPERTY CALORIX_TEST_COSTS_ASKED)
    if(NOT asked)
        set_property(DIRECTORY PROPERTY CALORIX_TEST_COSTS_ASKED ON)
        cmake_language(DEFER CALL _calorix_set_test_costs)
    endif()
endfunction()
function(_calorix_set_test_costs)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_property(seconds GLOBAL PROPERTY CALORIX_TEST_COST_${test})
        if(NOT seconds AND test MATCHES "^(.+)_shard[0-9]+of([0-9]+)$")
            set(shards ${CMAKE_MATCH_2})
            get_property(seconds GLOBAL PROPERTY CALORIX_TEST_COST_${CMAKE_MATCH_1})
            if(seconds)
                math(EXPR seconds "(${seconds} + ${shards} - 1) / ${shards}")
            endif()
        endif()
        if(seconds)
            set_tests_properties(${test} PROPERTIES COST ${seconds})
        endif()
    endforeach()
endfunction()
# The top folder's own checks (the includes, the paths in units).
_calorix_costs_at_folder_end()

# The environment of every test that runs a program of this build under CALORIX_SANITIZE: the
# suppressions, and undefined behaviour failing the test instead of only printing.
function(_calorix_sanitizer_environment out)
    set(environment)
    if(CALORIX_SANITIZE STREQUAL "thread")
        list(APPEND environment "TSAN_OPTIONS=suppressions=${CALORIX_CMAKE_DIR}/tsan_suppressions.txt")
    endif()
    if(CALORIX_SANITIZE MATCHES "address")
        list(APPEND environment "LSAN_OPTIONS=suppressions=${CALORIX_CMAKE_DIR}/lsan_suppressions.txt")
    endif()
    if(CALORIX_SANITIZE MATCHES "undefined")
        list(APPEND environment "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
    endif()
    set(${out} "${environment}" PARENT_SCOPE)
endfunction()

# calorix_test_code(): every target made after it in the current folder and the folders below is
# test code (helpers, fixtures, fake peers, screenshot programs, fuzz replays): glue around the
# libraries, which keep their optimisation. Optimised for debugging, it compiles in about half the
# time (a fresh clone's build is mostly the tests).
function(calorix_test_code)
    add_compile_options($<$<CONFIG:RelWithDebInfo>:-Og>)
endfunction()

# calorix_add_test(<name> SOURCES ... LABELS <unit|gui|peer|xvfb>... [LIBRARIES ...]
#     [TIMEOUT <seconds>] [ENVIRONMENT ...] [SHARDS <n>] [QT] [NO_MAIN])
# One GoogleTest executable registered as one CTest test. Tests labelled gui or xvfb get the
# shared main that creates a QApplication; xvfb tests run under xvfb-run started by CTest itself.
# SHARDS n registers it as n tests instead, <name>_shard<i>of<n>, which CTest runs side by side:
# GoogleTest's sharding gives each the i-th of every n of the program's tests, so together they run
# each test once (a program whose tests take minutes end to end).
function(calorix_add_test name)
    cmake_parse_arguments(ARG "QT;NO_MAIN" "TIMEOUT;SHARDS" "SOURCES;LIBRARIES;LABELS;ENVIRONMENT" ${ARGN})
    if(NOT ARG_LABELS)
        message(FATAL_ERROR "calorix_add_test(${name}): LABELS is required (unit, gui, peer, xvfb)")
    endif()
    foreach(label IN LISTS ARG_LABELS)
        if(NOT label MATCHES "^(unit|gui|peer|xvfb)$")
            message(FATAL_ERROR "calorix_add_test(${name}): unknown label '${label}'")
        endif()
    endforeach()
    set(needs_display OFF)
    if("gui" IN_LIST ARG_LABELS OR "xvfb" IN_LIST ARG_LABELS)
        set(needs_display ON)
    endif()

    add_executable(${name} ${ARG_SOURCES})
    # A test's own code is glue around the libraries (calorix_test_code).
    target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og>)
    target_include_directories(${name} PRIVATE "${CALORIX_GENERATED_INCLUDE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} calorix_testsupport GTest::gmock)
    if(NOT ARG_NO_MAIN)
        if(needs_display)
            target_link_libraries(${name} PRIVATE calorix_test_main_gui)
        else()
            target_link_libraries(${name} PRIVATE calorix_test_main)
        endif()
    endif()
    if(ARG_QT OR needs_display)
        _calorix_enable_qt(${name})
    endif()

    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 1)
    endif()
    set(tests ${name})
    if(ARG_SHARDS GREATER 1)
        set(tests)
        foreach(number RANGE 1 ${ARG_SHARDS})
            list(APPEND tests ${name}_shard${number}of${ARG_SHARDS})
        endforeach()
    endif()
    if("xvfb" IN_LIST ARG_LABELS)
        if(NOT CALORIX_XVFB_RUN)
            message(FATAL_ERROR "xvfb-run not found; scripts/install-deps installs it")
        endif()
        foreach(test IN LISTS tests)
            add_test(NAME ${test}
                     COMMAND ${CALORIX_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
        endforeach()
        set(platform xcb)
    else()
        foreach(test IN LISTS tests)
            add_test(NAME ${test} COMMAND ${name})
        endforeach()
        set(platform offscreen)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    # The time-out only catches a hang: a sanitizer makes healthy work several times slower (the
    # address build's test programs, near 200 MB each, take seconds just to start, and some tests
    # start them two dozen times), and the suite may run on a busy machine.
    if(CALORIX_SANITIZE)
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 4")
    endif()
    _calorix_sanitizer_environment(sanitizer_environment)
    list(APPEND ARG_ENVIRONMENT ${sanitizer_environment})
    set(index 0)
    foreach(test IN LISTS tests)
        set(environment "QT_QPA_PLATFORM=${platform};LIBGL_ALWAYS_SOFTWARE=1;${CALORIX_NO_DBUS_ENVIRONMENT};${ARG_ENVIRONMENT}")
        if(ARG_SHARDS GREATER 1)
            list(APPEND environment "GTEST_TOTAL_SHARDS=${ARG_SHARDS}" "GTEST_SHARD_INDEX=${index}")
        endif()
        # A program whose every test skipped (app/tests/support/AppTestMain.cpp) is reported skipped.
        set_tests_properties(${test} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT}
                                                ENVIRONMENT "${environment}" SKIP_RETURN_CODE 77)
        if("xvfb" IN_LIST ARG_LABELS)
            # xvfb-run -a takes the first display number without a lock file: two starting at once
            # can take the same one.
            set_tests_properties(${test} PROPERTIES RESOURCE_LOCK calorix_xvfb_run)
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    _calorix_costs_at_folder_end()
endfunction()

# No test reaches a D-Bus bus of the machine or the developer's session: Qt's accessibility bridge
# connects to the session bus the first time a widget announces an accessibility change (an accessible
# name set in a form's setupUi, say) and its network module's bearer plugin to the system bus, each
# with a thread of libdbus. "disabled:" is no transport libdbus knows, so both connections fail at once
# and nothing is launched for a missing session bus either.
set(CALORIX_NO_DBUS_ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=disabled:;DBUS_SYSTEM_BUS_ADDRESS=disabled:")

# calorix_add_sanitizer_check(<name> SANITIZER <regular expression> SOURCES ... [LIBRARIES ...]
#     EXPECT <regular expression>)
# A program that makes one fault of its kind on purpose. It is built in every configuration, so that
# the plain build (CI's) notices when it stops compiling, and its test is registered only in builds
# whose CALORIX_SANITIZE matches SANITIZER, the sanitizer that must catch it: the test passes when
# the program's output matches EXPECT (the sanitizer's report naming the program's own frames), so a
# suppression or an annotation that hides such faults of ours fails it. It compiles without the
# folder's shared precompiled header, whose libraries it does not link.
function(calorix_add_sanitizer_check name)
    cmake_parse_arguments(ARG "" "EXPECT;SANITIZER" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE "${CALORIX_GENERATED_INCLUDE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    set_target_properties(${name} PROPERTIES CALORIX_NO_SHARED_PCH ON)
    _calorix_enable_qt(${name})
    if(NOT CALORIX_SANITIZE OR NOT CALORIX_SANITIZE MATCHES "${ARG_SANITIZER}")
        return()
    endif()
    add_test(NAME ${name} COMMAND ${name})
    _calorix_sanitizer_environment(sanitizer_environment)
    set_tests_properties(${name} PROPERTIES
        LABELS unit
        TIMEOUT 120
        PASS_REGULAR_EXPRESSION "${ARG_EXPECT}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${CALORIX_NO_DBUS_ENVIRONMENT};${sanitizer_environment}")
    _calorix_costs_at_folder_end()
endfunction()

# calorix_check_exports(<target> <list file> [TEST_NAME <name>])
# A CTest test that fails when the dynamic symbol table of <target> and the list disagree: a
# symbol exported but not listed leaks, a listed one that is missing is a broken interface.
# List lines are demangled names; '#' starts a comment; a trailing '*' matches a prefix.
function(calorix_check_exports target list_file)
    cmake_parse_arguments(ARG "" "TEST_NAME" "" ${ARGN})
    if(NOT ARG_TEST_NAME)
        set(ARG_TEST_NAME ${target}_exports)
    endif()
    get_filename_component(list_file "${list_file}" ABSOLUTE)
    add_test(NAME ${ARG_TEST_NAME}
             COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${target}> -DLIST_FILE=${list_file}
                     -P "${CALORIX_CMAKE_DIR}/CheckExports.cmake")
    set_tests_properties(${ARG_TEST_NAME} PROPERTIES LABELS unit TIMEOUT 60)
    _calorix_costs_at_folder_end()
endfunction()

# calorix_add_fuzz(<name> SOURCES ... [LIBRARIES ...] [CORPUS <dir>] [REPLAY_TIMEOUT <seconds>])
# With CALORIX_FUZZ a libFuzzer target; scripts/fuzz runs it with the seeds of CORPUS, which it
# finds in fuzz-seeds/<name> of the build folder. Otherwise the same entry point, renamed, joins the
# replay runner of its folder (fuzz_replay_<folder>), one program for all the folder's targets, which
# runs the corpus and a fixed set of pseudo-random inputs; each target is a unit test of its own
# (<name>_replay), so every target keeps building and its parser is exercised in every run.
# The entry point lives in <name>.cpp: scripts/fuzz --help lists the targets by those files.
# REPLAY_TIMEOUT (default 120) bounds the replay test, for targets whose every input is long work.
function(calorix_add_fuzz name)
    cmake_parse_arguments(ARG "" "CORPUS;REPLAY_TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT ARG_REPLAY_TIMEOUT)
        set(ARG_REPLAY_TIMEOUT 120)
    endif()
    if(NOT "${name}.cpp" IN_LIST ARG_SOURCES)
        message(FATAL_ERROR "calorix_add_fuzz(${name}): the entry point must be in ${name}.cpp")
    endif()
    if(ARG_CORPUS)
        get_filename_component(ARG_CORPUS "${ARG_CORPUS}" ABSOLUTE)
    endif()
    if(CALORIX_FUZZ)
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        file(WRITE "${CMAKE_BINARY_DIR}/fuzz-seeds/${name}" "${ARG_CORPUS}")
        return()
    endif()

    # The target's own objects, compiled once; <name> stays a target for the folder's settings.
    add_library(${name} OBJECT ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_compile_definitions(${name} PRIVATE LLVMFuzzerTestOneInput=calorixFuzzReplay_${name})

    if(NOT TARGET calorix_fuzz_replay_main)
        add_library(calorix_fuzz_replay_main OBJECT "${CALORIX_FUZZ_DIR}/replay_main.cpp")
        target_include_directories(calorix_fuzz_replay_main PUBLIC "${CALORIX_FUZZ_DIR}")
    endif()
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    if(folder STREQUAL "fuzz")
        set(folder common)
    endif()
    set(runner fuzz_replay_${folder})
    if(NOT TARGET ${runner})
        # The list of entry points is written once every target of the folder has joined.
        set(entries_file "${CMAKE_CURRENT_BINARY_DIR}/${runner}_entries.cpp")
        set(entries "$<JOIN:$<TARGET_PROPERTY:${runner},CALORIX_FUZZ_ENTRIES>,\n>")
        file(GENERATE OUTPUT "${entries_file}" CONTENT
"// The entry points of ${runner}, written by calorix_add_fuzz.
#include \"FuzzReplay.h\"

#define CALORIX_FUZZ_ENTRY(name) extern \"C\" int calorixFuzzReplay_##name(const uint8_t* data, size_t size);
${entries}
#undef CALORIX_FUZZ_ENTRY

#define CALORIX_FUZZ_ENTRY(name) {#name, &calorixFuzzReplay_##name},
const calorix::fuzzreplay::Entry calorix::fuzzreplay::entries[] = {
${entries}
    {nullptr, nullptr}};
")
        add_executable(${runner} "${entries_file}")
        target_link_libraries(${runner} PRIVATE calorix_fuzz_replay_main)
    endif()
    set_property(TARGET ${runner} APPEND PROPERTY CALORIX_FUZZ_ENTRIES "CALORIX_FUZZ_ENTRY(${name})")
    target_link_libraries(${runner} PRIVATE ${name} ${ARG_LIBRARIES})

    set(corpus_args)
    if(ARG_CORPUS)
        set(corpus_args "${ARG_CORPUS}")
    endif()
    add_test(NAME ${name}_replay COMMAND ${runner} ${name} ${corpus_args})
    _calorix_sanitizer_environment(sanitizer_environment)
    set_tests_properties(${name}_replay PROPERTIES LABELS unit TIMEOUT ${ARG_REPLAY_TIMEOUT}
                         ENVIRONMENT "${sanitizer_environment}")
    _calorix_costs_at_folder_end()
endfunction()

# calorix_add_bench(<name> SOURCES ... [LIBRARIES ...]): a Google Benchmark target (CALORIX_BENCH).
# Diagnostic lines of the measured code are dropped (a quiet debug sink), so its table stands alone.
function(calorix_add_bench name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT CALORIX_BENCH)
        return()
    endif()
    if(NOT TARGET calorix_bench_quiet_debug_output)
        add_library(calorix_bench_quiet_debug_output OBJECT "${CALORIX_BENCH_DIR}/QuietDebugOutput.cpp")
        target_link_libraries(calorix_bench_quiet_debug_output PRIVATE calorix_common)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE "${CALORIX_GENERATED_INCLUDE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} calorix_bench_quiet_debug_output calorix_common
                          benchmark::benchmark_main)
    calorix_export_debug_output_hook(${name})
    if(ARG_QT)
        _calorix_enable_qt(${name})
    endif()
    set_property(GLOBAL APPEND PROPERTY CALORIX_BENCH_TARGETS ${name})
endfunction()

# calorix_export_debug_output_hook(<executable>)
# Exports the executable's CalorixDebugOutputHook (CALORIX_DEFINE_DEBUG_OUTPUT_HOOK), through which
# the shared libraries' diagnostic lines reach the sink the executable installs.
function(calorix_export_debug_output_hook target)
    target_link_options(${target} PRIVATE "LINKER:--export-dynamic-symbol=CalorixDebugOutputHook")
endfunction()

# The files a .qrc names (its <file> entries; a relative one lies beside the .qrc), which its rcc
# output depends on. CMake configures again when the .qrc changes, so an entry added reaches the
# dependencies too. Nothing for a .qrc that is not there yet.
function(_calorix_qrc_entries qrc out)
    set(entries)
    if(EXISTS "${qrc}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${qrc}")
        get_filename_component(folder "${qrc}" DIRECTORY)
        file(READ "${qrc}" text)
        string(REGEX MATCHALL "<file[ \t\r\n>][^<]*" files "${text}")
        foreach(entry IN LISTS files)
            string(REGEX REPLACE "^<file[^>]*>" "" entry "${entry}")
            string(STRIP "${entry}" entry)
            if(NOT IS_ABSOLUTE "${entry}")
                set(entry "${folder}/${entry}")
            endif()
            list(APPEND entries "${entry}")
        endforeach()
    endif()
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# qt5_add_resources, written the same in every clone and build folder so that ccache shares the
# units: format 1 keeps no modification times, and the comments in which rcc names each file by its
# absolute path are taken out.
function(calorix_add_resources outfiles)
    set(sources)
    foreach(qrc IN LISTS ARGN)
        get_filename_component(name "${qrc}" NAME_WE)
        get_filename_component(infile "${qrc}" ABSOLUTE)
        set(outfile "${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp")
        _calorix_qrc_entries("${infile}" entries)
        set_source_files_properties("${infile}" PROPERTIES SKIP_AUTORCC ON)
        add_custom_command(OUTPUT "${outfile}"
                           COMMAND Qt5::rcc --format-version 1 --name ${name} --output "${outfile}" "${infile}"
                           COMMAND sed -i -e "\\|^ *// /|d" "${outfile}"
                           MAIN_DEPENDENCY "${infile}"
                           DEPENDS ${entries} VERBATIM)
        # Bytes only: loading a shared precompiled header would cost it more than it parses.
        set_source_files_properties("${outfile}" PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON
                                                            SKIP_PRECOMPILE_HEADERS ON)
        list(APPEND sources "${outfile}")
    endforeach()
    set(${outfiles} ${sources} PARENT_SCOPE)
endfunction()
