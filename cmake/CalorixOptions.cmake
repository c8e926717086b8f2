# Compiler, language and build settings shared by every target of the tree.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

find_program(CALORIX_CCACHE ccache)
if(CALORIX_CCACHE)
    # Depend mode: a miss takes the included files from the compiler's dependency file rather than
    # running the preprocessor once more, which a clean build pays on every unit.
    # ccache keys paths under the base folder (the tree and its build folder, or the tree alone when
    # they share nothing short of /) by their paths from the build folder, so another clone or build
    # folder of the same tree finds what this one compiled, however it was configured.
    set(CALORIX_CCACHE_BASE_DIR "${CMAKE_SOURCE_DIR}")
    while(NOT CALORIX_CCACHE_BASE_DIR STREQUAL "/")
        cmake_path(IS_PREFIX CALORIX_CCACHE_BASE_DIR "${CMAKE_BINARY_DIR}" NORMALIZE holds_build)
        if(holds_build)
            break()
        endif()
        cmake_path(GET CALORIX_CCACHE_BASE_DIR PARENT_PATH CALORIX_CCACHE_BASE_DIR)
    endwhile()
    if(CALORIX_CCACHE_BASE_DIR STREQUAL "/")
        set(CALORIX_CCACHE_BASE_DIR "${CMAKE_SOURCE_DIR}")
    endif()
    # The shared precompiled headers (calorix_share_precompiled_header) are cached too: a unit reading
    # one is keyed by the header's bytes, which ccache hands every clone alike, and not by the time it
    # was written.
    set(calorix_ccache env CCACHE_DEPEND=1 "CCACHE_BASEDIR=${CALORIX_CCACHE_BASE_DIR}"
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CALORIX_CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER ${calorix_ccache})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${calorix_ccache})
endif()
# Objects name the files of the tree and of the build folder (debug information, __FILE__) by their
# paths from the build folder, so an object ccache hands another clone is the one it would compile,
# and the build folder stays out of ccache's key. The build folder's map comes last: it wins inside
# the tree.
file(RELATIVE_PATH calorix_tree_from_build "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}")
string(REGEX REPLACE "/$" "" calorix_tree_from_build "${calorix_tree_from_build}")
if(calorix_tree_from_build STREQUAL "")
    set(calorix_tree_from_build ".")
endif()
add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=${calorix_tree_from_build}/"
                    "-ffile-prefix-map=${CMAKE_BINARY_DIR}=.")

set(CMAKE_UNITY_BUILD ${CALORIX_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

# Libraries land next to the program so the build tree runs as installed.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
set(CMAKE_BUILD_RPATH "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib/calorix")

add_compile_options(-Wall -Wextra -ffp-contract=off -fno-fast-math)
# A warning in the tree's own code fails the build: the compiler's (the system's and Qt's headers are
# included as system headers, which warn about nothing) and uic's on a form (cmake/uic-parented.sh.in).
# The sanitizer builds and the fuzz build leave it off: their instrumentation shows the compiler paths
# a plain build never warns about, and the fuzz build's clang warns of other things than g++.
if(CALORIX_SANITIZE OR CALORIX_FUZZ)
    set(calorix_warnings_as_errors OFF)
else()
    set(calorix_warnings_as_errors ON)
endif()
option(CALORIX_WARNINGS_AS_ERRORS "Fail the build on a warning in the tree's own code" ${calorix_warnings_as_errors})
set(CMAKE_COMPILE_WARNING_AS_ERROR ${CALORIX_WARNINGS_AS_ERRORS})
# Function names and lines in every log line, release builds included.
add_compile_definitions(QT_MESSAGELOGCONTEXT QT_NO_FOREACH QT_NO_URL_CAST_FROM_STRING
                        QT_DISABLE_DEPRECATED_BEFORE=0x050F00)
if(CALORIX_SANITIZE)
    if(NOT CALORIX_SANITIZE MATCHES "^(address|undefined|address,undefined|thread)$")
        message(FATAL_ERROR "CALORIX_SANITIZE must be address, undefined, address,undefined or thread")
    endif()
    add_compile_options(-fsanitize=${CALORIX_SANITIZE} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CALORIX_SANITIZE})
    if(CALORIX_SANITIZE MATCHES "undefined")
        # Programs at a fixed address: each of UBSan's checks keeps a record of its place that points
        # at file names and types, and a position-independent program relocates every such pointer
        # when it loads, 24 bytes a pointer in the file: a third of each test program.
        add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
    endif()
endif()

if(CALORIX_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "CALORIX_FUZZ needs clang: configure with CC=clang CXX=clang++")
    endif()
    # Every library the fuzz targets reach is instrumented for coverage and checked by ASan and UBSan;
    # undefined behaviour ends the run like a crash, so the fuzzer keeps the input.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
endif()

# lld links the many executables that take the program's static library in a fifth of the time of
# ld.bfd; what they export and hold is the same. Without lld the default linker does.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" CALORIX_HAVE_LLD)
if(CALORIX_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# A library that leaves a symbol unresolved fails at link time, not at load time. Clang keeps the
# sanitizer runtime in the executable, so its sanitized shared objects must stay open.
if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND (CALORIX_SANITIZE OR CALORIX_FUZZ)))
    add_link_options("LINKER:--no-undefined")
endif()

configure_file("${CMAKE_CURRENT_LIST_DIR}/calorix_version.h.in" "${CMAKE_BINARY_DIR}/generated/calorix_version.h" @ONLY)
set(CALORIX_GENERATED_INCLUDE_DIR "${CMAKE_BINARY_DIR}/generated")

set(CALORIX_PYTHON /usr/bin/python3 CACHE FILEPATH "Debian's python, which has gi, for the test peers")
find_program(CALORIX_XVFB_RUN xvfb-run)

set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Test)
# Qt Test puts the build folder into every test's compile line for QFINDTESTDATA, which no test
# here uses; it would keep each build folder's tests out of the others' compiler cache.
get_target_property(calorix_qt_test_definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER calorix_qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${calorix_qt_test_definitions}")

# Line tables are enough for crash backtraces and keep compiling and linking quick.
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
